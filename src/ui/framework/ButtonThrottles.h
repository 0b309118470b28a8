#pragma once

#include "engine/scene/Component.h"

class Button;

/// Rests the plain button beside it for a moment after each click.
class StopRapidPressButton final : public Component {
public:
    static void Describe(Schema<StopRapidPressButton>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClick();
    void SetUsable(bool usable);

    float minTimeBetweenClicks = 0.5f;  ///< Game seconds.

    Ref<Button> button;
    SequenceHandle pendingEnable;
};

/// Keeps a button from being pressed just as it appears.
class EnableButtonAfterDelay final : public Component {
public:
    static void Describe(Schema<EnableButtonAfterDelay>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> button;
    float delay = 1;  ///< Game seconds.
};
