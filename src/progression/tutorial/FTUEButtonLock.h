#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Button;

/// Keeps a menu button locked until a tutorial step is done.
class FTUEButtonLock final : public Component {
public:
    static void Describe(Schema<FTUEButtonLock>& schema);

    /// Every enabled lock looks again on its next frame.
    static void UpdateAllLockedButtons();
    static void LockAllButtons();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowUnlocked(bool unlocked);

    MenuFTUEType lockState = MenuFTUEType::FirstRunPlay;
    Ref<Object> lockObject;
    Ref<Button> button;  ///< The one on this object by default, like the animator.
    Ref<Animator> animator;
    bool hideObject = false;
    Ref<Object> hideOtherObject;
    bool forceCompleted = false;

    bool evaluated = false;
};
