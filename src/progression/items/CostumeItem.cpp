/*
 * Ties a costume's model to the game around it: root motion from its animator goes to the
 * character currently set in `rootMotionCharacter`, and the model enabled last supplies the shared
 * notification bone.
 */
#include "progression/items/CostumeItem.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "runner/character/Character.h"

void CostumeItem::Describe(Schema<CostumeItem>& schema) {
    schema.Field("animator", &CostumeItem::animator)
        .Field("mesh", &CostumeItem::mesh)
        .Field("weapon", &CostumeItem::weapon)
        .Field("menuHeldItem", &CostumeItem::menuHeldItem)
        .Field("bodySkinRenderer", &CostumeItem::bodySkinRenderer)
        .Field("headSkinRenderer", &CostumeItem::headSkinRenderer)
        .Field("objectsNotToUseInUltiShell", &CostumeItem::objectsNotToUseInUltiShell)
        .Field("waterfallFX", &CostumeItem::waterfallFX)
        .Field("minigameAnimFXParentPoint", &CostumeItem::minigameAnimFXParentPoint)
        .Field("notificationTransform", &CostumeItem::notificationTransform);
}
REGISTER_TYPE(CostumeItem);

void CostumeItem::OnCreate() {
    // A bone already set in the asset wins; the search by name only fills an empty field.
    if (!notificationTransform) {
        notificationTransform = Owner()->FindDescendant("rht_arm_00_JNT_SKL");
    }
    if (animator) {
        // The item and its character are both checked on each call, so the character may be set or
        // changed after creation, and without one the motion is dropped.
        animator->onRootMotion = [self = Ref(this)](Vec3 positionDelta, Quat rotationDelta) {
            if (self && self->rootMotionCharacter) {
                self->rootMotionCharacter->OnRootMotion(positionDelta, rotationDelta);
            }
        };
    }
}

void CostumeItem::OnEnable() {
    notificationTransformGlobal = notificationTransform;
}
