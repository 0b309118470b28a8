/*
 * Turns contact with a tagged obstacle into a kill or a smash, through a static Strike that other
 * code can call directly.
 */
#include "runner/character/NunchakuKillBox.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/character/Character.h"

REGISTER_TYPE(NunchakuKillBox);

void NunchakuKillBox::Strike(Obstacle& obstacle) {
    // A killable enemy that is no longer alive takes the smash branch too.
    if (obstacle.canBeKilled && obstacle.state == Obstacle::ObstacleState::Alive) {
        obstacle.KillEnemy(Character::playerInstance->Owner(), false, obstacle.GetLaneBasedLaunchDir(),
                           AttackType::CancelledAttack, true);
    } else {
        obstacle.DestroyFromBoomerang(false);
    }
}

void NunchakuKillBox::OnTriggerEnter(Collider& other) {
    const Ref<Obstacle> obstacle = other.Get<Obstacle>();
    // Strike uses the runner without a check, so direct callers must make sure that one exists.
    if (obstacle && other.HasTag(Global::obstacleTag) && Character::playerInstance) {
        Strike(*obstacle);
    }
}
