#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Keeps the button on its object interactable only while a rewarded video is ready.
class RewardedVideoButton final : public Component {
public:
    static void Describe(Schema<RewardedVideoButton>& schema);

    void Poll();

private:
    void OnEnable() override { Poll(); }
    void OnFrame() override;

    float checkFrequency = 3;  ///< Real seconds.
    Ref<Animator> inactiveAnim;
    Ref<Object> toDisable;

    float lastCheck = 0;
};
