/*
 * Binds the names of an enemy's sound events to the data that describes it, using SoundField for
 * every slot. The defaults come from the class: three slots start with a generic sound, and the
 * others start empty, which means silent.
 */
#include "hazards/obstacles/EnemyAudioSettings.h"

#include "engine/Engine.h"

void EnemyAudioSettings::Describe(Schema<EnemyAudioSettings>& schema) {
    schema.SoundField("spawn", &EnemyAudioSettings::spawn)
        .SoundField("taunt", &EnemyAudioSettings::taunt)
        .SoundField("prepareAttack", &EnemyAudioSettings::prepareAttack)
        .SoundField("defeatPlayerSFX", &EnemyAudioSettings::defeatPlayerSFX)
        .SoundField("defeatPlayerVO", &EnemyAudioSettings::defeatPlayerVO)
        .SoundField("deathSFX", &EnemyAudioSettings::deathSFX)
        .SoundField("deathVO", &EnemyAudioSettings::deathVO)
        .SoundField("disappearVO", &EnemyAudioSettings::disappearVO)
        .SoundField("heavyEnemySurviveHit", &EnemyAudioSettings::heavyEnemySurviveHit)
        .SoundField("fireProjectile", &EnemyAudioSettings::fireProjectile);
}
REGISTER_TYPE(EnemyAudioSettings);
