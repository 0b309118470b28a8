/*
 * Keeps the props of the menu scenery in step with the player's progress on the map and plays the
 * effects around them. Each prop reads its finished steps from EnvironmentManager and switches its
 * objects on in order, both when enabled and when the scenery is told that a piece was upgraded.
 * EnvironmentManager must therefore exist before a prop is enabled. The scenery also hands out
 * positions for the camera, the character and the work on a prop.
 */
#include "frontend/preview/MenuEnvironment.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "frontend/menu/MenuHelpers.h"
#include "progression/environments/EnvironmentManager.h"

void MenuEnvironmentUpgradeGroup::Describe(Schema<MenuEnvironmentUpgradeGroup>& schema) {
    schema.Field("area", &MenuEnvironmentUpgradeGroup::area)
        .Field("tier", &MenuEnvironmentUpgradeGroup::tier)
        .Field("type", &MenuEnvironmentUpgradeGroup::type)
        .Field("objects", &MenuEnvironmentUpgradeGroup::objects)
        .Field("offScreenPointObject", &MenuEnvironmentUpgradeGroup::offScreenPointObject)
        .Field("onScreenPointObject", &MenuEnvironmentUpgradeGroup::onScreenPointObject)
        .Field("upgradePfx", &MenuEnvironmentUpgradeGroup::upgradePfx)
        .Field("leftSided", &MenuEnvironmentUpgradeGroup::leftSided)
        .Field("foreground", &MenuEnvironmentUpgradeGroup::foreground)
        .Field("hasBaseObject", &MenuEnvironmentUpgradeGroup::hasBaseObject);
}
REGISTER_TYPE(MenuEnvironmentUpgradeGroup);

void MenuEnvironmentUpgradeGroup::OnEnable() {
    CatchUp();
}

// Tier is lowered by one because the manager's groups are indexed from 0. With 2 steps done, a
// base object and 5 objects, 3 stages are due; a prop already at 1 calls Upgrade twice. Repeated
// calls change nothing without new progress, and a lower step count never takes a stage back.
void MenuEnvironmentUpgradeGroup::CatchUp() {
    const int steps = EnvironmentManager::instance->GetUpgradeGroup(area, tier - 1).upgradesCompleted;
    // A base object is due even at zero steps. The cap keeps Upgrade within the list when there
    // are more steps than objects.
    const int stagesDue = std::min(steps + (hasBaseObject ? 1 : 0), Count(objects));
    while (currentUpgrade < stagesDue) {
        Upgrade();
    }
}

void MenuEnvironmentUpgradeGroup::Upgrade() {
    // A replacing prop hides the previous stage, so one remains of those shown here; other types
    // keep the earlier ones. Objects not yet reached are left untouched and must start out hidden
    // in the scene.
    if (type == EnvironmentUpgradeType::Replacing && currentUpgrade > 0) {
        At(objects, currentUpgrade - 1)->SetActive(false);
    }
    At(objects, currentUpgrade)->SetActive(true);
    ++currentUpgrade;
}

void MenuEnvironmentUpgradeGroup::ToggleUpgradePFX(bool playing) {
    if (playing) {
        upgradePfx->Play();
    } else {
        upgradePfx->Stop();
    }
}

Vec3 MenuEnvironmentUpgradeGroup::GetOffScreenPoint() const {
    return offScreenPointObject->Position();
}

Vec3 MenuEnvironmentUpgradeGroup::GetOnScreenPoint() const {
    return onScreenPointObject->Position();
}

void MenuEnvironment::Describe(Schema<MenuEnvironment>& schema) {
    schema.Field("upgradeables", &MenuEnvironment::upgradeables)
        .Field("cameraLocator", &MenuEnvironment::cameraLocator)
        .Field("characterLocator", &MenuEnvironment::characterLocator)
        .Field("trapHierarchy", &MenuEnvironment::trapHierarchy)
        .Field("trapAnim", &MenuEnvironment::trapAnim)
        .Field("pfxReleaseLockedCharacter", &MenuEnvironment::pfxReleaseLockedCharacter)
        .Field("fxUnlockBoomerang", &MenuEnvironment::fxUnlockBoomerang)
        .Field("fxUnlockBoomerangAnim", &MenuEnvironment::fxUnlockBoomerangAnim);
}
REGISTER_TYPE(MenuEnvironment);

Vec3 MenuEnvironment::CameraLocator() const {
    return cameraLocator->Position();
}

Vec3 MenuEnvironment::CharacterLocator() const {
    return characterLocator->Position();
}

void MenuEnvironment::Upgrade(int tier) {
    // Not every piece of the map has a prop on the stage.
    if (tier < Count(upgradeables)) {
        At(upgradeables, tier)->CatchUp();
    }
}

// Unlike Upgrade, this has no check for a missing prop, so the index, counted from 0, must have
// one.
void MenuEnvironment::TogglePfx(bool toggle, int tier) {
    At(upgradeables, tier)->ToggleUpgradePFX(toggle);
}

UpgradeInfo MenuEnvironment::GetUpgradeInfo(int tier) {
    const MenuEnvironmentUpgradeGroup& group = *At(upgradeables, tier);
    // The result is kept in a member and a foreground prop fills in nothing else, so the points
    // and the side may still be those of an earlier prop. Read them only when foreground is false.
    nextInfo.foreground = group.IsInForeground();
    if (!nextInfo.foreground) {
        nextInfo.offScreenPoint = group.GetOffScreenPoint();
        nextInfo.upgradePoint = group.GetOnScreenPoint();
        nextInfo.leftSided = group.IsLeftSided();
    }
    return nextInfo;
}

void MenuEnvironment::PlayReleaseLockedCharacterPFX() {
    if (pfxReleaseLockedCharacter) {
        pfxReleaseLockedCharacter->Play();
    }
}

void MenuEnvironment::ToggleUnlockBoomerang(bool enabled) {
    if (!fxUnlockBoomerang) {
        return;
    }
    fxUnlockBoomerang->SetActive(enabled);
    // The clip belongs to the Desert scenery, so other areas can do without the animator.
    if (MenuHelpers::AreaOf(EnvironmentManager::instance->currentEnvironment) == KitArea::Desert) {
        fxUnlockBoomerangAnim->Play("ANM_UnlockBoomerang_Unlock_Tobbel");
    }
}

void MenuEnvironment::ToggleLockCage(bool enabled) {
    // The cage is optional, but scenery that has one needs its animator as well.
    if (trapHierarchy) {
        trapHierarchy->SetActive(enabled);
        trapAnim->SetBool("Locked", enabled);
    }
}
