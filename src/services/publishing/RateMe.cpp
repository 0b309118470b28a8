/*
 * Settles on an app id, asks for a rating through a pop-up and opens the store page with that id.
 * InitRateMe has to run first: it either takes the id at once or starts a web lookup that delivers
 * it later, and initState tells ShowRateMe whether the pop-up may be shown. An id that was looked
 * up is saved, so later sessions need no request.
 */
#include "services/publishing/RateMe.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "services/publishing/AppInfo.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

void RateMe::Describe(Schema<RateMe>& schema) {
    schema.Field("urlType", &RateMe::urlType)
        .Field("appleGameID", &RateMe::appleGameID)
        .Method("InitRateMe", &RateMe::InitRateMe)
        .Method("ShowRateMe", &RateMe::ShowRateMe)
        .Method("OpenAppStore", &RateMe::OpenAppStore);
}

REGISTER_TYPE(RateMe);

void RateMe::InitRateMe() {
    if (initState != InitStates::Uninitialised) {
        return;
    }
    const bool isIPhone = Device::facts.operatingSystem.starts_with("iOS");
    // The appleGameID field counts only on iOS with the Manual type. In all other cases the app's
    // own identifier is used, and with AppleSearchAPI it only holds the place until the lookup
    // ends.
    appID = isIPhone && urlType == URLType::Manual ? appleGameID : AppInfo::Identifier();
    if (isIPhone && urlType == URLType::AppleSearchAPI) {
        initState = InitStates::Initialising;
        // On the panel manager, which stays active while this component's own screen comes and goes.
        PanelManager::Instance->Start(LookUpAppID(this));
    } else {
        initState = InitStates::Ready;
    }
}

// Static, with only a Ref to the component, because the component may be gone before the reply
// comes. The id is saved even then, and the next lookup finds it.
Sequence RateMe::LookUpAppID(Ref<RateMe> self) {
    constexpr float retrySeconds = 30;
    // An id saved earlier skips the loop without a request. A failed request or an unreadable
    // reply is tried again after 30 seconds, with no limit on the number of attempts.
    while (Store::GetString(appIDPlayerPrefsKey).empty()) {
        const auto request =
            Web::Get(fmt::format("{}?bundleId={}", AppInfo::addresses.appLookup, AppInfo::Identifier()));
        co_await Until([request] { return request->done; });
        if (const auto id = request->error.empty() ? ReadTrackId(request->text) : std::nullopt) {
            Log::Info("APPid = " + *id);
            Store::SetString(appIDPlayerPrefsKey, *id);
        } else {
            co_await Seconds(retrySeconds);
        }
    }
    if (self) {
        self->appID = Store::GetString(appIDPlayerPrefsKey);
        self->initState = InitStates::Ready;
    }
}

std::optional<std::string> RateMe::ReadTrackId(std::string_view reply) {
    try {
        const Value root = Value::FromJson(reply);
        return std::to_string(At(root["results"].Items(), 0).Require("trackId").Int64());
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool RateMe::ShowRateMe() {
    switch (initState) {
        case InitStates::Uninitialised: Log::Error("RateMe Panel Hasn't been Initialized, Call InitRateMe"); break;
        case InitStates::Initialising: Log::Warning("RateMe Panel has not finished initializing!"); break;
        case InitStates::Ready:
            PanelManager::Instance->popupController->PopupOrQueue({
                .popupId = PopupIDs::Rate,
                .messageLabelsID = LocIDs::RateUs_Enjoying,
                .messageSubstrings = {AppInfo::productName},
                .confirmLabelsID = {LocIDs::Yes},
            });
            // Set when the pop-up is handed over, which may be before the player sees it if it has
            // to queue.
            HasShownPopup = true;
            break;
    }
    return initState == InitStates::Ready;
}

void RateMe::OpenAppStore() const {
    Device::OpenUrl("market://details?id=" + appID);
}
