#pragma once

#include <functional>
#include <vector>

#include "engine/core/Error.h"

/// Calls its subscribers in order, over a snapshot. An error in one does not stop the next.
template <class... Args>
class Event {
public:
    /// `subscriber` is only a key for `Unsubscribe`; a component passes `this` and leaves before it is destroyed.
    void Subscribe(const void* subscriber, std::function<void(Args...)> handler) {
        subscriptions.push_back({subscriber, std::move(handler)});
    }

    void Unsubscribe(const void* subscriber) {
        std::erase_if(subscriptions, [subscriber](const Subscription& s) { return s.subscriber == subscriber; });
    }

    void Clear() { subscriptions.clear(); }
    bool Empty() const { return subscriptions.empty(); }

    void Raise(Args... args) const {
        for (const Subscription& subscription : std::vector(subscriptions)) {
            Guarded([&] { subscription.handler(args...); });
        }
    }

private:
    struct Subscription {
        const void* subscriber;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscription> subscriptions;
};
