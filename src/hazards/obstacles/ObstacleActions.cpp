/*
 * Carries out the moves of an enemy: showing its icons, winding up, striking, shooting and being
 * mounted. Apart from the change of movement type, these steps do without an animator or movement
 * component when there is none. The wind-up and the shot happen at most once in a life, guarded by
 * flags that enabling resets.
 */
#include "engine/Engine.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/Projectile.h"
#include "runner/character/Character.h"
#include "track/world/FXMaster.h"

void Obstacle::OnEnterAttackRange() {
    if (state == ObstacleState::Alive) {
        Show(canBeAttackedIcon, true);
    }
}

void Obstacle::TriggerPreAttack() {
    // The animator is tested first, so without one the flag stays unset.
    if (anim && !std::exchange(hasAttacked, true)) {
        PlaySound(&EnemyAudioSettings::prepareAttack);
        anim->PreAttack();
    }
}

void Obstacle::TriggerPreMount() {
    Show(canBeMountedIcon, true);
}

void Obstacle::Attack() {
    if (mounted || (isAerialEnemy && Character::playerInstance->attackTarget.Get() == this)) {
        return;
    }
    if (anim) {
        anim->Attack();
    }
    if (isAerialEnemy && movement) {
        movement->StartMovement();
    }
}

void Obstacle::ChargeRocket() {
    if (anim) {
        anim->ChargeRocket();
    }
    Audio::Play("Enemy_Crossbow_Load");
}

void Obstacle::StartFireRocket() {
    // An enemy that fires no rockets returns before the exchange and leaves the flag untouched.
    if (!firesRocket || std::exchange(rocketFired, true)) {
        return;
    }
    if (anim) {
        anim->FireRocket();
    }
    FireRocket();
    if (audioSettings) {
        Audio::Play(audioSettings->fireProjectile);
        Audio::Play("SFX_Enemy_Crossbow_Fire");
    }
}

void Obstacle::FireRocket() {
    const Vec3 muzzle = Owner()->Position() + Axis::up * rocketHeight;
    // The effect may come back null, and then no projectile is launched.
    if (const Ref<Object> rocket = FXMaster::instance->EmitFX(FxTypes::EnemyRocket, muzzle, {}, Owner()->Rotation())) {
        rocket->Get<Projectile>()->Initialise(muzzle, waypoint, 0, this);
    }
}

void Obstacle::GetMounted(Ref<Object> mountee) {
    Owner()->SetParent(mountee);
    // Relative to the parent set just before, so zero puts it exactly on the mountee; the order
    // matters.
    Owner()->SetLocalPosition({});
    mounted = true;
    if (movement) {
        movement->SetState(ObstacleMovement::MovementState::Mounted);
    }
}

void Obstacle::ChangeMovementType(ObstacleMovement::MovementType newType) {
    // Needs a movement component, unlike the calls above.
    movement->movementType = newType;
}
