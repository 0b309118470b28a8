#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Animator;
class AnimatorController;
class CostumeItem;

/// Builds every costume of a menu character once, and shows one at a time.
class CharacterCostumeMenu final : public Component {
public:
    static void Describe(Schema<CharacterCostumeMenu>& schema);

    void Initialise();
    void EquipCostume(int index);
    void SetMenuHeldItemEnabled(bool state);

    CharacterType character = CharacterType::Dravik;
    std::vector<Ref<Object>> costumes;
    std::vector<Ref<CostumeItem>> costumeItems;
    int currentCostumeIndex = 0;
    Ref<Animator> currentAnim;
    Ref<CostumeItem> currentCostume;
    Event<> onItemEquipped;

private:
    Ref<Object> costumeParent;
};

/// Gives the costume on show its menu animations. Sits beside the `CharacterCostumeMenu`.
class CharacterMenu final : public Component {
public:
    static void Describe(Schema<CharacterMenu>& schema);

    Vec3 localPos{0.0f};  ///< Where the character stood when it was created.

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UseMenuAnimations();

    Ref<AnimatorController> replacementAnimator;
    Ref<CharacterCostumeMenu> costume;
};

NAMED_ENUM(CharacterMenuPFX, UpgradeCelebrate);

/// Switches a menu character's celebration effects.
class CharacterFXMenu final : public Component {
public:
    static void Describe(Schema<CharacterFXMenu>& schema);

    /// An effect that is already on starts again.
    void ToggleFX(bool toggle, CharacterMenuPFX pfx);

private:
    void OnEnable() override;

    std::vector<Ref<Object>> PFX;
};
