/*
 * Fetches the service object at the first call and forwards calls to it; a failed fetch is not
 * remembered, so the next call tries again.
 */
#include "services/sdkbridge/QDPService.h"

#include "services/sdkbridge/QDPCore.h"

NativeValue QDPService::Call(std::string_view method, const std::vector<NativeValue>& arguments) {
    if (!object) {
        const std::shared_ptr<NativeObject> manager = QDPCore::ServiceManager();
        // No manager means no SDK, so this passes without a log entry.
        if (!manager) {
            return {};
        }
        object = ResultAs<std::shared_ptr<NativeObject>>(manager->Call(getter));
    }
    if (!object) {
        Log::Error("{}::AndroidImpl: failed to get native instance.", bridgeName);
        return {};
    }
    return object->Call(method, arguments);
}
