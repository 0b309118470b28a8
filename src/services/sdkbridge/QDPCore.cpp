/*
 * Brings up the native SDK, reaches its service manager and tracks which SDK surfaces cover the
 * game. Setup builds the receiver object and then starts the SDK. The queries walk from the entry
 * class to the object they need, and a missing link gives a default value instead of an error.
 */
#include "services/sdkbridge/QDPCore.h"

#include "engine/Engine.h"
#include "services/sdkbridge/QDPService.h"

namespace {

using NativePointer = std::shared_ptr<NativeObject>;

constexpr std::string_view receiverClasses[] = {
    "PrivacySettingsDelegate", "InterstitialsDelegate", "RewardedAdsDelegate", "BannersDelegate",
    "PromotionDelegate",       "SocialDelegate",        "BillingDelegate"};

template <class T>
T Ask(const NativePointer& object, std::string_view method) {
    // One empty link empties the rest of a chain: without an entry class, ServiceManager is null
    // and IsOnline is false.
    return object ? QDPService::ResultAs<T>(object->Call(method)) : T{};
}

NativePointer CommunicationInterface() {
    return Ask<NativePointer>(Native::FindClass(QDPCore::entryClass), "getInstance");
}

void CreateReceivers() {
    const Ref<Object> object = Object::Create(QDPCore::receiverObject);
    object->KeepAcrossScenes();
    for (const std::string_view name : receiverClasses) {
        if (const TypeInfo* type = TypeInfo::Find(name)) {
            object->Add(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
        } else {
            Log::Info("QDPCore::Setup:: could not find the class {}", name);
        }
    }
}

}  // namespace

void QDPCore::Setup() {
    if (std::exchange(isSetUp, true)) {
        Log::Warning("QDPCore::Setup:: was called already in this lifecycle.");
        return;
    }
    // The receivers must exist first, since the SDK can reply during its setup.
    CreateReceivers();
    if (const NativePointer sdk = CommunicationInterface()) {
        sdk->Call("setup");
    }
}

std::shared_ptr<NativeObject> QDPCore::ServiceManager() {
    return Ask<NativePointer>(CommunicationInterface(), "getServiceManager");
}

bool QDPCore::OnBackPressed() {
    return Ask<bool>(ServiceManager(), "onBackPressed");
}

bool QDPCore::IsOnline() {
    return Ask<bool>(Ask<NativePointer>(ServiceManager(), "getConnectivityManager"), "isConnectedToTheInternet");
}

void QDPCore::SurfaceOpened(Surface surface) {
    openSurfaces.insert(surface);
    PauseGameMusicEvent.Raise(true);
}

void QDPCore::SurfaceClosed(Surface surface) {
    // With both surfaces open, closing one leaves the other in the set and raises nothing; closing
    // the second raises false.
    openSurfaces.erase(surface);
    if (openSurfaces.empty()) {
        PauseGameMusicEvent.Raise(false);
    }
}
