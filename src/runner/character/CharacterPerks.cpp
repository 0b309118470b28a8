/*
 * Starts, runs and ends the special ability that goes with each of the four character types.
 * ActivateAbility begins one, TriggerPerkActivated freezes time for its intro, and
 * OnPerkTriggerAnimComplete restarts time and does the work that had to wait. From then on
 * UpdatePerks watches the clocks of the ride and the geometry perk, while the nunchaku ends
 * through its own sequences and the boomerang through its object. The flags hasBoomerang,
 * hasNunchaku, ridingAnimal and hasGeometry tell these steps which perk is running.
 * UpdateAbilityValues has to fill in the level's durations before a timed perk starts, since the
 * end times are computed from them.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/ObstacleMovement.h"
#include "hazards/pickups/BoostPad.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterLevel.h"
#include "progression/missions/MissionManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Boomerang.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/CharacterFX.h"
#include "runner/character/NunchakuKillBox.h"
#include "runner/character/PerLevelFX.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/ObstacleManager.h"
#include "track/world/FXMaster.h"
#include "ui/hud/FullScreenEffects.h"
#include "ui/hud/PerkIconManager.h"
#include "ui/hud/TraitVignette.h"

namespace {

constexpr int rideableAnimalIndex = 67;
constexpr int boostLaneCoinIndex = 12;
constexpr float animalRideColliderHeightMultiplier = 2.5f;
constexpr float dismountHop = 0.1f;
constexpr float geometryEndInvincibility = 0.5f;
constexpr float boostImmunityPeriod = 0.25f;
constexpr int fasterBoostLevel = 5;
constexpr int boostCoinsLevel = 10;

// A blend value for the riding animation. Animals without a case of their own get 0, the same
// value that FallOffAnimal passes when the ride is over.
float MountType(Obstacle::AnimalType animal) {
    switch (animal) {
        case Obstacle::AnimalType::Ostrich: return 1;
        case Obstacle::AnimalType::Jaguar: return 0.5f;
        default: return 0;
    }
}

/// A perk's own loop plays in place of the music.
void StartPerkMusic(std::string_view loop) {
    Audio::PauseCategory("Music");
    Audio::Play(loop);
}

void StopPerkMusic(std::string_view loop) {
    Audio::Stop(loop);
    Audio::ResumeCategory("Music");
}

}  // namespace

// Turns the one-based level into an index that stays within 0 to maxLevels - 1. Levels 0 and 1
// both give 0, level 2 gives 1, and a level above the maximum gives the last index.
int Character::LevelIndex() const {
    return std::max(std::min(currentLevel, CharacterLevel::maxLevels) - 1, 0);
}

void Character::UpdateAbilityValues() {
    switch (characterName) {
        case CharacterType::Dravik: break;
        case CharacterType::Zenna:
            nunchaku.nunchakuLength =
                zennaKickProjectileDuration + zennaTimeBetweenKicks * static_cast<float>(ForLevel(zennaNumberOfKicks));
            break;
        case CharacterType::Tobbel: ride.rideLength = ForLevel(rideTimes); break;
        case CharacterType::Ilvane: geometry.geometryTimeout = ForLevel(geometryTimes); break;
    }
}

// A request made while a perk is running is dropped, not queued, so two perks never start on top
// of each other from here.
void Character::ActivateAbility() {
    if (HasAnyPerk()) {
        return;
    }
    switch (characterName) {
        case CharacterType::Dravik: PickUpBoomerang(); break;
        case CharacterType::Zenna: ActivateNunchaku(); break;
        case CharacterType::Tobbel: GetAnimalPickup(); break;
        case CharacterType::Ilvane: ActivateGeometry(); break;
    }
}

// The flags are tested first because the teardown methods have effects of their own, such as
// sounds, invincibility and a hop, which must not occur for a perk that isn't running.
void Character::EndPerks() {
    if (hasBoomerang) {
        RemoveBoomerang();
    }
    if (hasGeometry) {
        DeactivateGeometry();
    }
    if (hasNunchaku) {
        DeactivateNunchaku();
    }
    if (ridingAnimal) {
        FallOffAnimal();
    }
}

// Holds the game still while the intro plays. A pending return of the time scale is cancelled
// first, or it could lift the freeze halfway. The animator moves to unscaled time because at scale
// 0 it would stand still too. OnPerkTriggerAnimComplete has to follow, as it undoes both.
void Character::TriggerPerkActivated() {
    anim->ActivatePerkIntro(characterName);
    GameLogic::instance->CancelResumeTimescale();
    ChaseCam::instance->SetPerkStarted(characterName);
    Time::SetScale(0);
    anim->SetAnimatorUpdateMode(AnimClock::Unscaled);
    isPlayingPerkIntro = true;
    AwardAction(ScoreTypes::PerkActivated);
}

// Second half of an activation. The geometry perk has no branch here, because ActivateGeometry has
// already done its whole setup.
void Character::OnPerkTriggerAnimComplete() {
    Time::SetScale(1);
    isPlayingPerkIntro = false;
    anim->SetAnimatorUpdateMode(AnimClock::Scaled);

    if (hasBoomerang) {
        // One boomerang is created on first use and kept. Later throws reuse it, so Init must
        // bring it back to its starting state each time.
        if (!boomerang) {
            boomerang = Instantiate(Resources::Load<Object>("Prefabs/Weapons/Boomerang"))->Get<Boomerang>();
        }
        boomerang->Init(this);
        ShowWeapon(false);
    } else if (ridingAnimal && !ride.mountedObs) {
        MountNewAnimal();
    } else if (hasNunchaku) {
        fx->PlayZennaConsistentPerkFX(true);
    }
}

// A costume's boost lengthens the ride and the geometry perk, but not their bars.
void Character::UpdatePerks() {
    const float now = Time::Now();
    if (hasNunchaku && PerkIconManager::instance) {
        // The bar shows the share of the perk that has passed: with a length of 10 seconds and 4
        // left it gets 1 - 4 / 10 = 0.6.
        const float length =
            zennaTimeBeforeInitialKick + zennaTimeBetweenKicks * static_cast<float>(ForLevel(zennaNumberOfKicks));
        PerkIconManager::instance->SetValue(1 - (nunchaku.nunchakuEndTime - now) / length, AbilityType::Nunchucks);
    }
    // ridingAnimal is already true during the intro, but rideEndTime is set only in RideAnimal.
    // The test of mountedObs keeps an end time from an earlier ride from ending this one. With a
    // rideLength of 10 and a buff of 2, the bar's value reaches 1 after 10 seconds, while the end
    // time handed over lies at 12.
    if (ridingAnimal && ride.mountedObs &&
        !RunClock(AbilityType::Riding, ride.rideEndTime + At(abilityBuffs, AbilityType::Riding),
                  1 - (ride.rideEndTime - now) / ride.rideLength)) {
        FallOffAnimal();
        // These two calls stand here and not in FallOffAnimal, so they go with a ride that has run
        // out. A ride ended by EndPerks skips them.
        Audio::Play("Pickup_AnimalRide_Off");
        Audio::Stop("Powerup_Tickdown");
    }
    if (hasGeometry &&
        !RunClock(AbilityType::Geometry, geometry.geometryEndtime + At(abilityBuffs, AbilityType::Geometry),
                  1 - (geometry.geometryEndtime - now) / geometry.geometryTimeout)) {
        DeactivateGeometry();
        Audio::Play("Pickup_Geometry_Off");
        Audio::Stop("Powerup_Tickdown");
    }
}

// ---- Dravik: the boomerang ----

void Character::PickUpBoomerang() {
    hasBoomerang = true;
    TriggerPerkActivated();
    ShowWeapon(true);
    ShowOnHud(AbilityType::Boomerang, true);
}

void Character::EndBoomerang() {
    hasBoomerang = false;
    ShowOnHud(AbilityType::Boomerang, false);
}

// Only asks the boomerang to finish early. The flag and the HUD icon are cleared by EndBoomerang.
void Character::RemoveBoomerang() {
    if (boomerang) {
        boomerang->EndEarly();
    }
}

// ---- Zenna: the nunchaku ----

void Character::DetachKillBoxes() {
    if (zennaPerkKillBoxes.empty()) {
        return;
    }
    // The offset has to be read before the loop detaches the boxes, because without a parent the
    // local position is the world position. The first box stands for them all. Its z is dropped so
    // that a blow starts level with the character, and its size is halved because the box cast
    // takes half extents: a width of 2 becomes 1.
    const Ref<Object> first = zennaPerkKillBoxes.front();
    nunchaku.zennaKillboxDefaultLocalPos = {first->LocalPosition().x, first->LocalPosition().y, 0};
    nunchaku.zennaKillboxHalfExtents = first->Get<BoxCollider>()->Size() * 0.5f;
    for (const Ref<Object> box : zennaPerkKillBoxes) {
        box->SetParent({});
    }
}

void Character::ActivateNunchaku() {
    TriggerPerkActivated();
    hasNunchaku = true;
    ShowWeapon(true);
    ShowOnHud(AbilityType::Nunchucks, true);
    Audio::Play("Pickup_Nunchuck_Get");
    StartPerkMusic("Pickup_Nunchuck_Active_Lp");

    // ActivateZennaPerkKillbox counts upwards through the perk, so the count has to start again at
    // the first box.
    nunchaku.currentZennaKickIndex = 0;
    nunchaku.nunchakuEndTime = Time::Now() + nunchaku.nunchakuLength;
    nunchaku.kicks = Start(Kick());
    SetInvincible(nunchaku.nunchakuLength, InvincibilityState::NoFlash);
}

// Times the blows. With 0.5 seconds before the first kick, 1 second between kicks and 3 kicks,
// they start at 0.5, 1.5 and 2.5, and the loop ends at 3.5. The closing DeactivateNunchaku stops
// this very sequence, so it must stay the last statement.
Sequence Character::Kick() {
    anim->SetIsInZennaPerk(true);
    co_await Seconds(zennaTimeBeforeInitialKick);
    for (int kick = 0; kick < ForLevel(zennaNumberOfKicks); ++kick) {
        anim->TriggerZennaAttack();
        Audio::Play("SFX_CliffClimb_RockPass");
        co_await Seconds(zennaTimeBetweenKicks);
    }
    // The last blow ends the perk. It never comes when a fall has cut a kick short.
    co_await Seconds(zennaKickProjectileDuration);
    DeactivateNunchaku();
}

// The count goes up even when no box is started, so each call stands for one kick. Kicks beyond
// the number of boxes launch nothing.
void Character::ActivateZennaPerkKillbox() {
    const int index = nunchaku.currentZennaKickIndex++;
    if (hasNunchaku && index < Count(zennaPerkKillBoxes)) {
        Start(RunKillBox(index));
    }
}

// Sends one box forward. Its x and y stay as they were at launch, so a later lane change doesn't
// drag it sideways, while its z is measured from where the runner is now.
Sequence Character::RunKillBox(int index) {
    const Ref<Object> box = At(zennaPerkKillBoxes, index);
    Vec3 position = Owner()->Position() + nunchaku.zennaKillboxDefaultLocalPos;
    box->SetPosition(position);
    box->SetActive(true);

    // The end point is fixed at launch, but the runner's own movement adds to the box's. With a
    // distance of 20, a duration of 1 second and a runner doing 10 units a second, the box covers
    // 30 a second and gets there after about 0.67 seconds. The test on progress ends the loop for
    // a runner who has stopped or been set back.
    const float endZ = position.z + zennaKickDistance;
    const float startTime = Time::Now();
    while (position.z < endZ) {
        co_await NextFrame();
        const float progress = Clamp01((Time::Now() - startTime) / zennaKickProjectileDuration);
        // The sweep starts where the box stood a frame ago and is as long as its last move, so an
        // obstacle lying between two positions is still struck.
        const Vec3 from = position;
        position.z = Owner()->Position().z + zennaKickDistance * progress;
        box->SetPosition(position);
        // It is too fast for contacts alone.
        for (const RayHit& hit : Physics::BoxCastAll(from, nunchaku.zennaKillboxHalfExtents, Axis::forward,
                                                     position.z - from.z, Global::obstacleLayerMask)) {
            if (const Ref<Obstacle> obstacle = hit.collider->Get<Obstacle>()) {
                NunchakuKillBox::Strike(*obstacle);
            }
        }
        if (progress >= 1) {
            break;
        }
    }
    box->SetActive(false);
    // The box of the last kick ends the perk: with 3 kicks that is index 2. hasNunchaku is tested
    // again because the perk may have ended while this box was in flight, and the teardown would
    // then run twice.
    if (hasNunchaku && index >= ForLevel(zennaNumberOfKicks) - 1) {
        DeactivateNunchaku();
    }
}

// Reached from Kick, from the last box and from EndPerks. Stopping the kick sequence keeps its
// closing call from tearing the perk down a second time.
void Character::DeactivateNunchaku() {
    hasNunchaku = false;
    nunchaku.kicks.Stop();
    fx->PlayZennaConsistentPerkFX(false);
    ShowOnHud(AbilityType::Nunchucks, false);
    Audio::Play("Pickup_Nunchuck_Off");
    Audio::Stop("Anim_ZennaNunchuckSpin_Lp");
    StopPerkMusic("Pickup_Nunchuck_Active_Lp");
    ShowWeapon(false);
    anim->SetIsInZennaPerk(false);
}

// ---- Tobbel: the ride ----

void Character::GetAnimalPickup() {
    // Only marks the ride as begun. The animal itself is laid on the track after the intro, when
    // OnPerkTriggerAnimComplete finds ridingAnimal set and no mountedObs.
    ridingAnimal = true;
    TriggerPerkActivated();
    anim->TriggerRiding();
}

void Character::MountNewAnimal() {
    ObstacleManager& manager = *ObstacleManager::instance;
    const Ref<ObstacleMovement> laid =
        manager.LayObstacle(At(manager.obstacles, rideableAnimalIndex), rideableAnimalIndex,
                            DifficultyManager::instance->GetCurrentDifficulty(), nextNode->RealPosition(), nextNode);
    const Ref<Obstacle> animal = laid->Get<Obstacle>();
    animal->mountable = true;
    RideAnimal(animal);
    animal->anim->TriggerRideStart();
    animal->anim->ToggleRide(true);
}

void Character::RideAnimal(Ref<Obstacle> animal) {
    ShowOnHud(AbilityType::Riding, true);
    Audio::Play("Pickup_AnimalRide_Get");
    Audio::Play("Anim_TobbelWhistle");
    PlayUnlessPlaying("Pickup_AnimalRide_Running_Lp");
    StartPerkMusic("Pickup_AnimalRide_Active_Lp");

    // Scaled from colliderBounds and not from the present size, so repeated mounting can't
    // compound it. A height of 2 becomes 5, and FallOffAnimal puts the plain bounds back.
    charactersCollider->SetSize(colliderBounds * Vec3(1, animalRideColliderHeightMultiplier, 1));
    FXMaster::instance->EmitFX(FxTypes::MountingSmokePuff, Owner()->Position(), Owner());
    animal->GetMounted(artContainer);
    PerLevelFX::Show(animal->perLevelAnimalRideFX, currentLevel);
    anim->ToggleRiding(ridingAnimal, MountType(animal->animalType));
    ride.mountedObs = animal;
    // The clock starts at mounting, so the intro takes nothing off the ride.
    ride.rideEndTime = Time::Now() + ride.rideLength;

    MissionManager::instance->AddObjectiveProgress(DailyObjective::RideAnimals, 1);
    ChaseCam::instance->SetRiding(true);
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::GenericSpeedVignette, true);
}

void Character::FallOffAnimal() {
    ridingAnimal = false;
    ShowOnHud(AbilityType::Riding, false);
    Audio::Stop("Pickup_AnimalRide_Running_Lp");
    StopPerkMusic("Pickup_AnimalRide_Active_Lp");
    FXMaster::instance->EmitFX(FxTypes::MountingSmokePuff, Owner()->Position(), Owner());
    // Taking the animal out of mountedObs matters for the next ride, since a new animal is mounted
    // only while that field is empty. It is also empty when the ride ends before mounting, and
    // then there is nothing to hide.
    if (const Ref<Obstacle> mount = std::exchange(ride.mountedObs, {})) {
        mount->Owner()->SetActive(false);
    }

    anim->AnimExit();
    // The riding state is cleared one frame after AnimExit, so the exit is requested while the
    // animator still counts as riding.
    After(NextFrame(), [this] { anim->ToggleRiding(false, 0); });
    SetInvincible(continueInvincibilityDuration, InvincibilityState::FlashOn);
    TakeOff(dismountHop);
    charactersCollider->SetSize(colliderBounds);
    ChaseCam::instance->SetRiding(false);
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::GenericSpeedVignette, false);
}

// ---- Ilvane: the boost lanes ----

void Character::ActivateGeometry() {
    // Setting the end time to 0 and updating at once lets leftover invincibility run out now,
    // before the perk starts.
    invincibilityEndTime = 0;
    UpdateInvincibility();
    TriggerPerkActivated();
    Audio::Play("Pickup_Geometry_Get");
    StartPerkMusic("Pickup_Geometry_Active_Lp");
    ShowOnHud(AbilityType::Geometry, true);

    hasGeometry = true;
    geometry.geometryEndtime = Time::Now() + geometry.geometryTimeout;
    anim->IlvaneAbilityBlendAmount(1);
    ToggleBoostPads(true);
}

void Character::DeactivateGeometry() {
    hasGeometry = false;
    ShowOnHud(AbilityType::Geometry, false);
    ToggleBoostPads(false);
    // Forced, because the character may still be inside several boost areas. The boost itself
    // lasts until the countdown in UpdateBoostLane is over, even though hasGeometry is already
    // false.
    ExitBoostArea(true);
    anim->IlvaneAbilityBlendAmount(0);
    StopPerkMusic("Pickup_Geometry_Active_Lp");
    SetInvincible(geometryEndInvincibility, InvincibilityState::NoFlash);
}

void Character::ToggleBoostPads(bool on) {
    BoostPad::boostPads.ForEach([on](BoostPad& boostPad) {
        // Pads that were already entered leave the list when the perk ends, so the next pass that
        // switches the listed pads on doesn't bring them back.
        if (!on && boostPad.entered) {
            BoostPad::boostPads.Remove(boostPad);
        }
        boostPad.Owner()->SetActive(on);
    });
}

void Character::EnterBoostArea(Ref<SavedAnimCurve> heightCurve) {
    if (!isGeometryBoosting) {
        if (TraitVignette::instance) {
            TraitVignette::instance->PlayVignette(CharacterType::Ilvane);
        }
        Audio::Play("Pickup_Geometry_GlowLaneStart");
        geometry.geometryCoinTimer = Time::Now() + geometryCoinFreq;
        ChaseCam::instance->SetIsIlvanneBoosting(true);
    }
    isGeometryBoosting = true;
    // Boost areas can overlap, so they are counted. Clearing boostExit calls off a countdown begun
    // by leaving the previous area, and the boost runs on without a gap.
    ++geometry.boostsEntered;
    geometry.boostExit.reset();
    PointerHandler::instance->SetInputLock(true, GestureTypes::None);
    fx->ToggleGeometry(true);
    if (heightCurve) {
        geometry.heightSequence.Stop();
        geometry.heightSequence = Start(FollowHeightCurve(heightCurve));
    }
}

// The curve is read by distance covered, not by time, so its shape fits the track at different
// speeds. At 10 units a second with the other factors at 1, a frame of 0.02 seconds advances it by
// 0.2. While this sequence runs, the ground and gravity code leaves groundPos.y alone.
Sequence Character::FollowHeightCurve(Ref<SavedAnimCurve> heightCurve) {
    const float startHeight = groundPos.y;
    for (float distance = 0; !heightCurve->IsTimePastEnd(distance);) {
        groundPos.y = startHeight + heightCurve->Evaluate(distance);
        co_await NextFrame();
        distance +=
            Time::Delta() * currentSpeed * nodeSpeed * Global::globalSpeedMultiplier * difficultySpeedMultiplier;
    }
}

// With two areas entered, the first exit lowers the count to 1 and returns, and the second reaches
// 0 and starts the countdown. A forced exit goes on whatever the count, which is then set to 0
// because the decrement may have left it above or below that.
void Character::ExitBoostArea(bool forceExit) {
    if (--geometry.boostsEntered > 0 && !forceExit) {
        return;
    }
    geometry.boostsEntered = 0;
    // A countdown already under way is not restarted, so further exits don't prolong the boost.
    if (isGeometryBoosting && !geometry.boostExit) {
        geometry.boostExit = Time::Now() + boostExitCountdown;
        ChaseCam::instance->SetIsIlvanneBoosting(false);
        Audio::Stop("Pickup_Geometry_GlowLaneRun_Lp");
        Audio::Play("Pickup_Geometry_GlowLaneStop");
    }
}

// Runs on every moving step, apart from the perk clocks, so the countdown also completes after the
// perk has ended. Coins come one per geometryCoinFreq, the first a full interval after entry, on
// alternating sides.
void Character::UpdateBoostLane() {
    if (!isGeometryBoosting) {
        return;
    }
    PlayUnlessPlaying("Pickup_Geometry_GlowLaneRun_Lp");
    if (Time::Now() > geometry.geometryCoinTimer) {
        geometry.geometryCoinTimer = Time::Now() + geometryCoinFreq;
        geometry.leftSpawn = !geometry.leftSpawn;
        ObstacleManager::instance->SpawnObject(geometry.leftSpawn ? coinSpawnPosL : coinSpawnPosR, Owner()->Rotation(),
                                               boostLaneCoinIndex, Owner(), true, "Geometry coin");
    }
    if (geometry.boostExit && Time::Now() > *geometry.boostExit) {
        StopGeometryBoosting();
    }
}

void Character::StopGeometryBoosting() {
    isGeometryBoosting = false;
    geometry.boostExit.reset();
    if (TraitVignette::instance) {
        TraitVignette::instance->StopVignette(CharacterType::Ilvane);
    }
    Audio::Stop("Pickup_Geometry_GlowLaneRun_Lp");
    fx->ToggleGeometry(false);
    // During a transition the input lock stays on, as the end of a boost must not hand control
    // back in the middle of it.
    if (!transitioning) {
        PointerHandler::instance->SetInputLock(false, GestureTypes::None);
    }
    if (geometry.heightSequence) {
        Log::Info("Exiting boost because of time!");
        geometry.heightSequence.Stop();
    }
}

void Character::GeometryBoostPad() {
    // The thresholds compare with the one-based level, not with LevelIndex. At level 4 the factor
    // is 1, and from level 5 the pad's multiplier is multiplied by the extra one: 1.5 and 1.2
    // would give 1.8.
    const float levelFactor = currentLevel >= fasterBoostLevel ? level5BoostSpeedMultiplier : 1;
    GetSpeedPickup(boostPadSpeedMultiplier * levelFactor, boostTime);
    // Makes UpdateSpeed jump to the target speed without easing. UpdateSpeed clears it again when
    // the pickup's time is up.
    boosting = true;
    MissionManager::instance->AddObjectiveProgress(DailyObjective::GeometryBoost, 1);
    if (currentLevel >= boostCoinsLevel) {
        Inventory::AddCoinsInGame(coinsForBoost);
    }
    SetInvincible(boostTime, InvincibilityState::NoFlash);
    anim->TriggerIlvaneAbility();
}

void Character::BoostPadActivate() {
    GetSpeedPickup(boostPadSpeedMultiplier, boostTime);
    boosting = true;
    ChaseCam::instance->PopFOV(ChaseCam::FOVPopType::Stampede);
    speedBoostImmunityTimer = Time::Now() + boostImmunityPeriod;
    immuneToSpeedChanges = true;
}
