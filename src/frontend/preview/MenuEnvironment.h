#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Animator;
class ParticleSystem;

NAMED_ENUM(EnvironmentUpgradeType, Replacing, Adding, Other);

/// Where the character walks to work on a prop; world positions.
struct UpgradeInfo {
    Vec3 offScreenPoint{0.0f};
    Vec3 upgradePoint{0.0f};
    bool leftSided = false;
    bool foreground = false;
};

/// A prop of the menu scenery that has a stage for each step of a map piece.
class MenuEnvironmentUpgradeGroup final : public Component {
public:
    static void Describe(Schema<MenuEnvironmentUpgradeGroup>& schema);

    /// Shows the next stage.
    void Upgrade();
    /// Shows as many stages as the map piece has steps done.
    void CatchUp();
    void ToggleUpgradePFX(bool playing);
    Vec3 GetOffScreenPoint() const;
    Vec3 GetOnScreenPoint() const;
    bool IsLeftSided() const { return leftSided; }
    bool IsInForeground() const { return foreground; }

private:
    void OnEnable() override;

    KitArea area = KitArea::Jungle;
    int tier = 1;  ///< Counted from 1.
    EnvironmentUpgradeType type = EnvironmentUpgradeType::Replacing;
    std::vector<Ref<Object>> objects;
    Ref<Object> offScreenPointObject;
    Ref<Object> onScreenPointObject;
    Ref<ParticleSystem> upgradePfx;
    bool leftSided = false;
    bool foreground = false;
    bool hasBaseObject = false;

    int currentUpgrade = 0;  ///< Index of the next object to show.
};

/// One area's scenery on the preview stage, with the cage of the character held there.
class MenuEnvironment final : public Component {
public:
    static void Describe(Schema<MenuEnvironment>& schema);

    Vec3 CameraLocator() const;
    Vec3 CharacterLocator() const;
    Ref<Animator> TrapAnim() const { return trapAnim; }

    void Upgrade(int tier);
    void TogglePfx(bool toggle, int tier);
    UpgradeInfo GetUpgradeInfo(int tier);
    void PlayReleaseLockedCharacterPFX();
    void ToggleUnlockBoomerang(bool enabled);
    void ToggleLockCage(bool enabled);

private:
    std::vector<Ref<MenuEnvironmentUpgradeGroup>> upgradeables;
    Ref<Object> cameraLocator;
    Ref<Object> characterLocator;
    Ref<Object> trapHierarchy;
    Ref<Animator> trapAnim;
    Ref<ParticleSystem> pfxReleaseLockedCharacter;
    Ref<Object> fxUnlockBoomerang;
    Ref<Animator> fxUnlockBoomerangAnim;

    UpgradeInfo nextInfo;
};
