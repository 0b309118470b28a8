#pragma once

#include "engine/scene/Component.h"

/// Plays the menu's opening camera pan once a launch, and loads the remaining bundles behind it.
class InitialMenuEnable final : public Component {
public:
    static void Describe(Schema<InitialMenuEnable>& schema);

    /// The event at the end of the pan: opens the hub.
    void OnAnimationComplete();

    static inline bool hasPlayedIntro = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline bool firstEnable = true;
};
