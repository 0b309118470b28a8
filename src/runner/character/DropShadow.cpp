/*
 * Places a shadow in the late frame by casting a ray down from its target, then lifts it slightly,
 * tilts it to the ground and may shrink it with height. Following another object's x and z
 * replaces all of that.
 */
#include "runner/character/DropShadow.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"

void DropShadow::Describe(Schema<DropShadow>& schema) {
    schema.Field("art", &DropShadow::art)
        .Field("targetTrans", &DropShadow::targetTrans)
        .Field("scaleMultiplier", &DropShadow::scaleMultiplier)
        .Field("minScale", &DropShadow::minScale)
        .Field("shadowIsStupid", &DropShadow::shadowIsStupid)
        .Field("fireOnce", &DropShadow::fireOnce)
        .Field("scaleOnDist", &DropShadow::scaleOnDist)
        .Field("targetTransformXZAxis", &DropShadow::targetTransformXZAxis)
        .Field("trackTransformXZAxis", &DropShadow::trackTransformXZAxis);
}

REGISTER_TYPE(DropShadow);

void DropShadow::OnCreate() {
    art->layer = Layer::Shadow;
    if (!targetTrans) {
        targetTrans = Owner()->Parent();
    }
}

void DropShadow::Init(Ref<Character> newTarget) {
    targetCharacter = newTarget;
    targetTrans = newTarget->artContainer;
}

void DropShadow::OnLateFrame() {
    // This mode reads the runner's oldArtPosition, so nothing happens until Init has supplied the
    // runner.
    if (shadowIsStupid && !targetCharacter) {
        return;
    }
    if (trackTransformXZAxis && targetTransformXZAxis) {
        const Vec3 target = targetTransformXZAxis->Position();
        // Keeps its own height and casts no ray. The return also skips fireOnce, so the following
        // goes on.
        Owner()->SetPosition({target.x, Owner()->Position().y, target.z});
        return;
    }
    PlaceOnGround();
    if (fireOnce) {
        SetEnabled(false);
    }
}

void DropShadow::PlaceOnGround() {
    constexpr float reach = 1000;
    constexpr float yOffset = 0.04f;

    const Vec3 target = shadowIsStupid ? targetCharacter->oldArtPosition : targetTrans->Position();
    // Starts one unit above the target, so feet level with the ground or slightly under it still
    // find it.
    const auto ground = Physics::Raycast(target + Axis::up, Axis::down, reach, Global::groundLayerMask);
    art->SetActive(ground.has_value());
    if (!ground) {
        return;
    }
    const Vec3 shadowPos = ground->point + Axis::up * yOffset;
    // With the ground spot at 0.04, a target at 2 puts the shadow at 2, while one at -1 puts it at
    // 0.04.
    Owner()->SetPosition(shadowIsStupid && target.y >= shadowPos.y ? target : shadowPos);
    Owner()->SetRotation(FromToRotation(Axis::up, ground->normal));
    if (shadowIsStupid || scaleOnDist) {
        // At a multiplier of 0.1, a height of 3 gives 0.7. From a height of 8 on, a minScale of
        // 0.2 holds. Depth below the ground shrinks it likewise.
        const float scale = 1 - std::abs((shadowPos.y - target.y) * scaleMultiplier);
        Owner()->SetLocalScale(Vec3(std::max(scale, minScale)));
    }
}
