/*
 * Prepares an obstacle and takes it through repeated lives in a pool. Creation or the manager
 * finds its companion components and spawns its art, enabling resets what belongs to one life, and
 * disabling hands the object back. Obstacles that can be killed stay hidden until the runner comes
 * near, and the rest show at once. The small helpers at the end accept missing parts, effects and
 * audio settings, so callers need not test for them.
 */
#include "hazards/obstacles/Obstacle.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/ObstacleArtLinks.h"
#include "hazards/pickups/BoostPad.h"
#include "runner/character/Character.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/kits/PathKitManager.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/ObstacleManager.h"
#include "track/world/FXMaster.h"

void ObstacleArt::Describe(Schema<ObstacleArt>& schema) {
    schema.Field("area", &ObstacleArt::area)
        .Field("artVariationPaths", &ObstacleArt::artVariationPaths)
        .Field("bundle", &ObstacleArt::bundle);
}

// Run-time state such as `state`, `damageTaken` and `obstacleType` is left out. `spawnedArt` is
// included, and when it is already set, neither `OnCreate` nor `Initialise` spawns art again.
void Obstacle::Describe(Schema<Obstacle>& schema) {
    schema.Field("animalType", &Obstacle::animalType)
        .Field("isSpecialist", &Obstacle::isSpecialist)
        .Field("isAerialEnemy", &Obstacle::isAerialEnemy)
        .Field("firesRocket", &Obstacle::firesRocket)
        .Field("stampedeEnemy", &Obstacle::stampedeEnemy)
        .Field("isPartOfPathKit", &Obstacle::isPartOfPathKit)
        .Field("waypoint", &Obstacle::waypoint)
        .Field("continueWaypoint", &Obstacle::continueWaypoint)
        .Field("canBeKilled", &Obstacle::canBeKilled)
        .Field("lives", &Obstacle::lives)
        .Field("requiredAttacks", &Obstacle::requiredAttacks)
        .Field("addLeftRightAttackOnEnable", &Obstacle::addLeftRightAttackOnEnable)
        .Field("nonFatal", &Obstacle::nonFatal)
        .Field("characterSpeedMultiplier", &Obstacle::characterSpeedMultiplier)
        .Field("characterNonFatalSlowDuration", &Obstacle::characterNonFatalSlowDuration)
        .Field("nonFatalCameraShake", &Obstacle::nonFatalCameraShake)
        .Field("canSlideUnder", &Obstacle::canSlideUnder)
        .Field("canBeTrampled", &Obstacle::canBeTrampled)
        .Field("killsWhenInvincible", &Obstacle::killsWhenInvincible)
        .Field("cannotBeDodged", &Obstacle::cannotBeDodged)
        .Field("endsGame", &Obstacle::endsGame)
        .Field("disableCameraOnDeath", &Obstacle::disableCameraOnDeath)
        .Field("killPlayerOnDeath", &Obstacle::killPlayerOnDeath)
        .Field("deathAnim", &Obstacle::deathAnim)
        .Field("mountable", &Obstacle::mountable)
        .Field("boostPad", &Obstacle::boostPad)
        .Field("ilvanneBoostPad", &Obstacle::ilvanneBoostPad)
        .Field("rampItem", &Obstacle::rampItem)
        .Field("isPlatform", &Obstacle::isPlatform)
        .Field("boostPadIntroMultiplier", &Obstacle::boostPadIntroMultiplier)
        .Field("boostPadSpeedMultiplier", &Obstacle::boostPadSpeedMultiplier)
        .Field("deathContributesToObjective", &Obstacle::deathContributesToObjective)
        .Field("coinReward", &Obstacle::coinReward)
        .Field("deathSplitChildCount", &Obstacle::deathSplitChildCount)
        .Field("setAnimShieldOnHit", &Obstacle::setAnimShieldOnHit)
        .Field("hasDependencies", &Obstacle::hasDependencies)
        .Field("hitFxType", &Obstacle::hitFxType)
        .Field("hitFxTypeLeft", &Obstacle::hitFxTypeLeft)
        .Field("hitFxTypeRight", &Obstacle::hitFxTypeRight)
        .Field("hitFxTypeSlide", &Obstacle::hitFxTypeSlide)
        .Field("hitFxTypeUpLeftStance", &Obstacle::hitFxTypeUpLeftStance)
        .Field("hitFxTypeUpRightStance", &Obstacle::hitFxTypeUpRightStance)
        .Field("vehicleDestroyFX", &Obstacle::vehicleDestroyFX)
        .Field("deathFxType", &Obstacle::deathFxType)
        .Field("spawnFxType", &Obstacle::spawnFxType)
        .Field("destructionFxType", &Obstacle::destructionFxType)
        .Field("hitFxParents", &Obstacle::hitFxParents)
        .Field("destructionContainer", &Obstacle::destructionContainer)
        .Field("timedFX", &Obstacle::timedFX)
        .Field("canBeAttackedIcon", &Obstacle::canBeAttackedIcon)
        .Field("canBeMountedIcon", &Obstacle::canBeMountedIcon)
        .Field("timerFrequency", &Obstacle::timerFrequency)
        .Field("perLevelAnimalRideFX", &Obstacle::perLevelAnimalRideFX)
        .Field("spawnDistance", &Obstacle::spawnDistance)
        .Field("spawnDistanceVariance", &Obstacle::spawnDistanceVariance)
        .Field("tauntChance", &Obstacle::tauntChance)
        .Field("tauntMinTimeAfterSpawn", &Obstacle::tauntMinTimeAfterSpawn)
        .Field("tauntMaxTimeAfterSpawn", &Obstacle::tauntMaxTimeAfterSpawn)
        .Field("rocketHeight", &Obstacle::rocketHeight)
        .Field("postDeathDisappearDelay", &Obstacle::postDeathDisappearDelay)
        .Field("audioSettings", &Obstacle::audioSettings)
        .Field("artContainer", &Obstacle::artContainer)
        .Field("art", &Obstacle::art)
        .Field("spawnedArt", &Obstacle::spawnedArt)
        .Field("anim", &Obstacle::anim)
        .Field("movement", &Obstacle::movement);
}
REGISTER_TYPE(Obstacle);

void Obstacle::OnCreate() {
    // Has to come first: the shield needs `anim`, and spawning needs `artContainer` as the parent.
    FindCompanions();
    if (setAnimShieldOnHit && anim) {
        anim->SetShield(0);
    }
    // An empty `art` list means that there is nothing to choose from, as `SpawnArt` falls back to
    // an entry of that same list.
    if (!spawnedArt && !art.empty()) {
        SpawnArt();
    }
}

// Looks up only what is not set yet, so links made beforehand win and a second call, from
// `Initialise` after `OnCreate`, changes nothing that was found.
void Obstacle::FindCompanions() {
    anim = anim ? anim : Get<ObstacleAnimator>();
    movement = movement ? movement : Get<ObstacleMovement>();
    artContainer = artContainer ? artContainer : Owner()->FindChild("Art Container");
}

void Obstacle::InitialiseFromManager(Ref<Waypoint> newWaypoint, int newObstacleType) {
    waypoint = newWaypoint;
    // Comes before the audio override below, which is read from art that this call may have to
    // spawn.
    Initialise();
    if (hasDependencies && movement && spawnedArt) {
        movement->audioOverride = spawnedArt->Get<FallingArtAudioOverride>();
    }
    // This flag and the type steer `OnDisable`: with the flag cleared the object goes back to the
    // pool, and the type tells which one.
    isPartOfPathKit = false;
    obstacleType = newObstacleType;
}

void Obstacle::Initialise() {
    FindCompanions();
    if (!hasDependencies) {
        return;
    }
    // An obstacle that is used again keeps the art of its first life, so the random variation is
    // drawn once for each object and not for each run.
    if (!spawnedArt) {
        SpawnArt();
    }
    if (anim) {
        // Runs for kept art as well, so the animator component matches the art that is really
        // there.
        anim->UpdateAnimator(spawnedArt->GetAllInChildren<Animator>(Search::All));
    }
}

void Obstacle::SpawnArt() {
    const KitArea area = PathKitManager::instance->currentArea;
    // Areas beyond the end of the list borrow the Jungle entry. With three entries, an area of
    // value 2 uses its own, while value 3 falls back and also loads by `KitArea::Jungle` in place
    // of the entry's bundle.
    const bool hasOwnArt = ToInt(area) < Count(art);
    ObstacleArt& choices = At(art, hasOwnArt ? area : KitArea::Jungle);
    ObstacleWithPath& variation = Random::Pick(choices.artVariationPaths);
    spawnedArt =
        Instantiate(hasOwnArt ? variation.Load(choices.bundle) : variation.Load(KitArea::Jungle), artContainer);

    if (const Ref<ArtContainerObsLink> link = artContainer->Get<ArtContainerObsLink>()) {
        link->SetObstacle(this);
    }
    // Art with a voice of its own replaces the configured audio settings; other art leaves them
    // alone.
    if (const auto voice = spawnedArt->Get<ArtTemplateVariantAudioOverride>()) {
        audioSettings = voice->audioSettings;
    }
}

// Does the resets here and not in `OnCreate`, because a pooled object is created once but enabled
// for every life.
void Obstacle::OnEnable() {
    obstacles.Add(this);
    rocketFired = hasPlayedDeathPFX = hasAttacked = false;
    damageTaken = 0;
    state = ObstacleState::Alive;
    // The exchange clears the flag as it reads it. The attack is thus added on the first enabling
    // only, and the list does not grow by one entry with each reuse.
    if (std::exchange(addLeftRightAttackOnEnable, false)) {
        requiredAttacks.push_back(AttackType::LeftRight);
    }

    Show(destructionContainer, false);
    Show(canBeAttackedIcon, false);
    if (timedFX) {
        Start(ShowTimedEffect());
    }
    // `Reveal` uses the art container without a test, so a killable obstacle must have one; the
    // other branch copes without.
    if (canBeKilled) {
        Start(Reveal());
    } else {
        Show(artContainer, true);
    }
}

void Obstacle::OnDisable() {
    if (ilvanneBoostPad) {
        BoostPad::boostPads.Remove(Get<BoostPad>());
    }
    // Stampede animals and pieces of a path kit are not pooled here, and the manager may already
    // be gone when the object is disabled.
    if (!stampedeEnemy && !isPartOfPathKit && ObstacleManager::instance) {
        ObstacleManager::instance->AddToPool(obstacleType, Owner(), false, false);
    }
    obstacles.Remove(this);
    // Hidden now so that the next life does not begin with the art of the last one in view.
    Show(artContainer, false);
    mounted = false;
}

Sequence Obstacle::Reveal() {
    constexpr float lookInterval = 1;
    artContainer->SetActive(false);
    // The player may not exist yet when the obstacle is enabled, and the distance below needs it.
    co_await Until([] { return bool(Character::playerInstance); });
    // Drawn once before the loop, so the threshold stays put while the runner approaches.
    const float revealDistance = spawnDistance + Random::Float(-spawnDistanceVariance, spawnDistanceVariance);
    // Looks only once a second, so the reveal can come late. With a threshold of 50 and a runner
    // closing at 20 units a second, a look at 51 still waits and the next one happens at about 31.
    while (glm::distance(Owner()->Position(), Character::playerInstance->Owner()->Position()) > revealDistance) {
        co_await Seconds(lookInterval);
    }

    ++AnalyticsManager::enemiesShown;
    Emit(spawnFxType, Owner());
    PlaySound(&EnemyAudioSettings::spawn);
    if (audioSettings && Random::Float() < tauntChance) {
        After(Seconds(Random::Float(tauntMinTimeAfterSpawn, tauntMaxTimeAfterSpawn)), [this] {
            // The enemy can die during the delay, and then it must stay silent.
            if (state == ObstacleState::Alive) {
                PlaySound(&EnemyAudioSettings::taunt);
            }
        });
    }
    artContainer->SetActive(true);
    if (anim) {
        anim->Spawn();
    }
}

// All such effects wait for the same beat of the clock, so that they run in step.
Sequence Obstacle::ShowTimedEffect() {
    timedFX->SetActive(false);
    // True in the first frame after each multiple of `timerFrequency`. With a value of 1 and
    // frames of 0.02, time 7.01 leaves 0.01 and passes, while 7.03 leaves 0.03 and goes on
    // waiting.
    co_await Until([this] { return Repeat(Time::Now(), timerFrequency) < Time::Delta(); });
    timedFX->SetActive(true);
}

void Obstacle::Show(Ref<Object> optionalPart, bool shown) {
    if (optionalPart) {
        optionalPart->SetActive(shown);
    }
}

// Gives null for `FxTypes::None`, so a caller that uses the result has to check it. The effect
// appears at the obstacle's own position, whatever the source is.
Ref<Object> Obstacle::Emit(FxTypes effect, Ref<Object> source) const {
    return effect == FxTypes::None ? nullptr : FXMaster::instance->EmitFX(effect, Owner()->Position(), source);
}

// Takes a pointer to a member, so the caller names the event, as in `&EnemyAudioSettings::spawn`,
// and the string is read from whichever settings are current. Without settings nothing plays.
void Obstacle::PlaySound(std::string EnemyAudioSettings::*event) const {
    if (audioSettings) {
        Audio::Play((*audioSettings).*event);
    }
}

void Obstacle::PlayDestructionSound() {
    PlayUnlessPlaying("SFX_ObstacleDestroy_Generic");
}
