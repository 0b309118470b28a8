#include "engine/Engine.h"
#include "services/sdkbridge/QDPCore.h"

/// The bytes are sent as the message of every method that the SDK can call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const Ref<Object> receivers = [] {
        QDPCore::Setup();
        return Object::Find(QDPCore::receiverObject);
    }();
    const Argument message{std::string(bytes, bytes + size)};
    for (Component* receiver : receivers->Components()) {
        for (const MethodInfo& method : receiver->Type()->methods) {
            method.call(*receiver, message);
        }
    }
    return 0;
}
