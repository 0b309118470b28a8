/*
 * Runs one request whose answer is handed in from outside: `CreateRequest` stores the handlers,
 * `Send` starts the clock, and success, error and time-out all end in `Finish`, which lets one of
 * them through.
 */
#include "foundation/web/AsyncRequest.h"

#include "engine/Engine.h"

REGISTER_TYPE(AsyncRequest);

Ref<AsyncRequest> AsyncRequest::CreateRequest(Handlers handlers, float timeout, const std::string& name) {
    const Ref<AsyncRequest> request = Object::Create(name)->Add<AsyncRequest>();
    request->Setup(std::move(handlers), timeout, name);
    return request;
}

void AsyncRequest::Setup(Handlers newHandlers, float timeout, const std::string& name) {
    handlers = std::move(newHandlers);
    timeoutTime = timeout;
    Owner()->name = name;
}

void AsyncRequest::Send() {
    if (handlers.onSend) {
        handlers.onSend({});
    }
    // The clock starts here, after `onSend` has run, and not at creation.
    if (timeoutTime > 0) {
        After(RealSeconds(timeoutTime), [this] { Finish(handlers.onTimeout, {}); });
    }
}

void AsyncRequest::Send(AsyncRequestResponseHandler onSend) {
    handlers.onSend = std::move(onSend);
    Send();
}

void AsyncRequest::Send(AsyncRequestResponseHandler onSend, AsyncRequestResponseHandler onDestroyRequest) {
    handlers.onDestroyRequest = std::move(onDestroyRequest);
    Send(std::move(onSend));
}

// The first outcome sets `destroyed` and later ones return at once, so an answer after the
// time-out calls no handler. `OnDestroy` sets the flag too, which silences answers to a request
// whose object was destroyed from elsewhere.
void AsyncRequest::Finish(const AsyncRequestResponseHandler& handler, const std::any& argument) {
    if (std::exchange(destroyed, true)) {
        return;
    }
    Owner()->Destroy();
    if (handler) {
        handler(argument);
    }
}

void AsyncRequest::OnDestroy() {
    destroyed = true;
    if (handlers.onDestroyRequest) {
        handlers.onDestroyRequest({});
    }
}
