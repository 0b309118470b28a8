#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// One request on an object of its own, which destroys itself at the answer or the time-out.
class AsyncRequest final : public Component {
public:
    using AsyncRequestResponseHandler = std::function<void(const std::any&)>;

    /// Any may be left empty.
    struct Handlers {
        AsyncRequestResponseHandler onSend, onSuccess, onError, onTimeout, onDestroyRequest;
    };

    /// `timeout` is in real seconds; with 0 or less the request waits for ever.
    static Ref<AsyncRequest> CreateRequest(Handlers handlers, float timeout, const std::string& name);
    void Setup(Handlers newHandlers, float timeout, const std::string& name);

    void Send();
    void Send(AsyncRequestResponseHandler onSend);
    void Send(AsyncRequestResponseHandler onSend, AsyncRequestResponseHandler onDestroyRequest);
    void ReceiveSuccess(const std::any& result) { Finish(handlers.onSuccess, result); }
    void ReceiveError(const std::any& error) { Finish(handlers.onError, error); }

private:
    void OnDestroy() override;
    void Finish(const AsyncRequestResponseHandler& handler, const std::any& argument);

    Handlers handlers;
    float timeoutTime = 1;
    bool destroyed = false;
};
