#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Closes the full-screen ad panel when its ad ends or fails.
class AdScreen final : public Component {
public:
    static void Describe(Schema<AdScreen>& schema);

    void DisplayAd(std::function<void()> onAdFailure) { onFailure = std::move(onAdFailure); }
    void AdComplete();
    void AdFailed();

    static inline Ref<AdScreen> instance;

private:
    void OnCreate() override { instance = this; }

    std::function<void()> onFailure;
};
