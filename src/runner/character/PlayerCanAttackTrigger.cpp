/*
 * Offers the runner an attack on an enemy while they are inside a volume. A set triggeringPlayer
 * marks an open offer, and Release closes it on exit, disable or destruction.
 */
#include "runner/character/PlayerCanAttackTrigger.h"

#include "engine/Engine.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/character/Character.h"

void PlayerCanAttackTrigger::Describe(Schema<PlayerCanAttackTrigger>& schema) {
    schema.Field("enemy", &PlayerCanAttackTrigger::enemy)
        .Field("forcedAttackTypes", &PlayerCanAttackTrigger::forcedAttackTypes)
        .Field("triggerRocketFire", &PlayerCanAttackTrigger::triggerRocketFire)
        .Field("AttackableOnlyBy", &PlayerCanAttackTrigger::AttackableOnlyBy)
        .Field("mountable", &PlayerCanAttackTrigger::mountable);
}

REGISTER_TYPE(PlayerCanAttackTrigger);

const std::vector<AttackType>& PlayerCanAttackTrigger::OfferedAttacks() const {
    // With neither forced attacks nor an enemy, this returns the empty forced list.
    return forcedAttackTypes.empty() && enemy ? enemy->requiredAttacks : forcedAttackTypes;
}

void PlayerCanAttackTrigger::OnPlayerEnter() {
    if (triggerRocketFire) {
        enemy->StartFireRocket();
        return;
    }
    const Ref<Character> runner = Character::playerInstance;
    // Entering again while the offer is open must not announce it twice.
    if (triggeringPlayer == runner) {
        return;
    }
    Release();

    if (mountable) {
        enemy->TriggerPreMount();
        return;
    }
    // The exclusivity values lie one above the character values, leaving room for None: character
    // 2 matches exclusivity 3.
    if (AttackableOnlyBy != KitCharacterExclusivity::None &&
        ToInt(AttackableOnlyBy) != ToInt(runner->characterName) + 1) {
        return;
    }
    if (!enemy->isSpecialist) {
        enemy->TriggerPreAttack();
    }
    runner->OnEnterAttackTrigger(this);
    // Set only after an offer, so rocket, mountable and excluded entries cause no exit call.
    triggeringPlayer = runner;
}

void PlayerCanAttackTrigger::Release() {
    // The field is emptied before the call, so a further Release finds nothing to close.
    if (const Ref<Character> runner = std::exchange(triggeringPlayer, {})) {
        runner->OnExitAttackTrigger(this);
    }
}
