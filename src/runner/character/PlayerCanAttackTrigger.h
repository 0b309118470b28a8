#pragma once

#include <vector>

#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

class Character;
class Obstacle;

/// The volume around an enemy from which the runner can attack it.
class PlayerCanAttackTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<PlayerCanAttackTrigger>& schema);

    const std::vector<AttackType>& OfferedAttacks() const;

    Ref<Obstacle> enemy;

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override { Release(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }
    void Release();

    std::vector<AttackType> forcedAttackTypes;  ///< Replace the enemy's own, unless empty.
    bool triggerRocketFire = false;             ///< The volume only makes the enemy shoot.
    KitCharacterExclusivity AttackableOnlyBy = KitCharacterExclusivity::None;
    bool mountable = false;

    Ref<Character> triggeringPlayer;
};
