/*
 * Sets up the runner for a run and keeps its looks in step with its logic from frame to frame.
 * OnCreate finds the parts, clears what the last run left and makes the shadow, magnet collider
 * and vehicle; OnStart then places the runner on the track and dresses it, relying on all of that.
 * The logical object and the visible art are separate: movement acts on the owner, and SmoothArt
 * lets artContainer follow it. OnFrame also ends stuns and speed immunity and adds score for time.
 * The remaining methods switch costume, model, weapon, glow, shadow and voice.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/core/Global.h"
#include "foundation/core/LevelInfo.h"
#include "foundation/core/SavedAnimCurve.h"
#include "foundation/data/ScoreValuesStats.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/vehicles/VehicleManager.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/CostumeItem.h"
#include "progression/items/ItemSettings.h"
#include "progression/items/PassiveSettings.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/CharacterFX.h"
#include "runner/character/DropShadow.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKitManager.h"
#include "track/lanegraph/Waypoint.h"
#include "track/lanegraph/WaypointMaster.h"
#include "ui/hud/ChangeIconPerCharacter.h"

namespace {

// The chance is a percentage: 30 plays about three times in ten, and 0 stays silent. Zenna takes
// the female voice and everyone else the male one, so a landing may ask for
// "VO_Player_Generic_Male_Land".
void PlayVoice(int chance, CharacterType character, std::string_view line) {
    if (Random::Int(0, 100) < chance) {
        const std::string_view voice = character == CharacterType::Zenna ? "Female" : "Male";
        Audio::Play(fmt::format("VO_Player_Generic_{}_{}", voice, line));
    }
}

}  // namespace

void Character::Describe(Schema<Character>& schema) {
    schema.Field("characterName", &Character::characterName)
        .Field("isPlayer", &Character::isPlayer)
        .Field("godMode", &Character::godMode)
        .Field("artContainer", &Character::artContainer)
        .Field("tempMeshContainer", &Character::tempMeshContainer)
        .Field("stunObj", &Character::stunObj)
        .Field("stunTime", &Character::stunTime)
        .Field("cliffShadow", &Character::cliffShadow)
        .Field("climbCoinCollectFXTransform", &Character::climbCoinCollectFXTransform)
        .Field("waterfallFXStartDelay", &Character::waterfallFXStartDelay)
        .Method("ForceCameraAlign", &Character::ForceCameraAlign)
        .Method("UpperCut", &Character::UpperCut);

    schema.Field("climbSpeed", &Character::climbSpeed)
        .Field("climbingWallOfset", &Character::climbingWallOfset)
        .Field("rotateTowardSpeed", &Character::rotateTowardSpeed)
        .Field("downwardSlopeThreshold", &Character::downwardSlopeThreshold)
        .Field("camVerticalLerpSpeed", &Character::camVerticalLerpSpeed);

    schema.Field("bufferInputRemainDuration", &Character::bufferInputRemainDuration)
        .Field("laneChangeCurve", &Character::laneChangeCurve)
        .Field("laneChangeStepHeight", &Character::laneChangeStepHeight)
        .Field("laneChangeUnderLaneCheckDistance", &Character::laneChangeUnderLaneCheckDistance)
        .Field("baseJumpHeight", &Character::baseJumpHeight)
        .Field("fallGravity", &Character::fallGravity)
        .Field("gravityMultiplierOnSlide", &Character::gravityMultiplierOnSlide)
        .Field("jumpTimeAllowance", &Character::jumpTimeAllowance)
        .Field("jumpCooldown", &Character::jumpCooldown)
        .Field("slidingTime", &Character::slidingTime)
        .Field("slidingDamagingTime", &Character::slidingDamagingTime)
        .Field("stampedeJumpMultiplier", &Character::stampedeJumpMultiplier)
        .Field("stampedeJumpGravity", &Character::stampedeJumpGravity);

    schema.Field("attackLaneChangeCurve", &Character::attackLaneChangeCurve)
        .Field("distanceForAttackToLand", &Character::distanceForAttackToLand)
        .Field("distanceToPlayAttackAnim", &Character::distanceToPlayAttackAnim)
        .Field("airAttackBounceHeight", &Character::airAttackBounceHeight)
        .Field("airAttackBounceDelay", &Character::airAttackBounceDelay)
        .Field("postCancelAttackDamageDuration", &Character::postCancelAttackDamageDuration)
        .Field("upAttackJumpMultiplier", &Character::upAttackJumpMultiplier)
        .Field("upperCutMaxRange", &Character::upperCutMaxRange)
        .Field("enemyKnockbackSpeed", &Character::enemyKnockbackSpeed)
        .Field("enemyKnockbackHeight", &Character::enemyKnockbackHeight)
        .Field("enemyDeathLaunchSpeed", &Character::enemyDeathLaunchSpeed)
        .Field("enemyDeathLaunchHeight", &Character::enemyDeathLaunchHeight)
        .Field("nearMissWaitTime", &Character::nearMissWaitTime)
        .Field("nearMissSlideDuration", &Character::nearMissSlideDuration);

    schema.Field("postShieldBreakInvincibilityDuration", &Character::postShieldBreakInvincibilityDuration)
        .Field("postShieldBreakTimescale", &Character::postShieldBreakTimescale)
        .Field("continueInvincibilityDuration", &Character::continueInvincibilityDuration)
        .Field("continueInvincibilityOnFlashDuration", &Character::continueInvincibilityOnFlashDuration)
        .Field("continueInvincibilityOffFlashDuration", &Character::continueInvincibilityOffFlashDuration)
        .Field("continueMinObstacleDistance", &Character::continueMinObstacleDistance)
        .Field("continueMinObstacleHeight", &Character::continueMinObstacleHeight)
        .Field("deathMoveDuration", &Character::deathMoveDuration)
        .Field("deathMoveSpeed", &Character::deathMoveSpeed);

    schema.Field("rideTimes", &Character::rideTimes)
        .Field("geometryTimes", &Character::geometryTimes)
        .Field("zennaNumberOfKicks", &Character::zennaNumberOfKicks)
        .Field("zennaPerkKillBoxes", &Character::zennaPerkKillBoxes)
        .Field("zennaKickDistance", &Character::zennaKickDistance)
        .Field("zennaKickProjectileDuration", &Character::zennaKickProjectileDuration)
        .Field("zennaTimeBetweenKicks", &Character::zennaTimeBetweenKicks)
        .Field("zennaTimeBeforeInitialKick", &Character::zennaTimeBeforeInitialKick)
        .Field("geometryCoinFreq", &Character::geometryCoinFreq)
        .Field("coinsForBoost", &Character::coinsForBoost)
        .Field("boostTime", &Character::boostTime)
        .Field("level5BoostSpeedMultiplier", &Character::level5BoostSpeedMultiplier)
        .Field("boostPadSpeedMultiplier", &Character::boostPadSpeedMultiplier)
        .Field("coinSpawnPosL", &Character::coinSpawnPosL)
        .Field("coinSpawnPosR", &Character::coinSpawnPosR)
        .Field("boostExitCountdown", &Character::boostExitCountdown);

    schema.Field("vehicleManager", &Character::vehicleManager)
        .Field("partsForVehicle", &Character::partsForVehicle)
        .Field("maxTimeBetweenSpeedPadsForAudioPitch", &Character::maxTimeBetweenSpeedPadsForAudioPitch)
        .SoundField("speedPadSound", &Character::speedPadSound);
}

REGISTER_TYPE(Character);

// The collider is found here because OnEnable switches it off and on, and its size is noted as the
// starting measure. Flags are cleared before the companions are made and scoring begins.
void Character::OnCreate() {
    playerInstance = this;
    anim = Get<CharacterAnim>();
    fx = Get<CharacterFX>();
    charactersCollider = Owner()->GetInChildren<BoxCollider>();
    colliderBounds = charactersCollider->Size();
    // One slot for each ability, all 0, has to exist before WearCostume writes to them by ability.
    abilityBuffs.assign(EnumCount<AbilityType>(), 0);
    // A damaged save may hold any number; a car comes at the next part from any full count.
    vehiclePartsCollected =
        Clamp(PlayerPrefsManager::GetInt(PlayerPrefInts::VehiclePickupsCollected, 0), 0, partsForVehicle);

    ResetRunFlags();
    ReadTuningTable();
    CreateCompanions();
    SetIsOnGround(true);
    BeginScoring();
}

void Character::ResetRunFlags() {
    // These outlive the scene, and a run can be left in the middle of any of them.
    hasShield = hasMagnet = hasDoubleCoins = isInShieldBreakSlowmo = false;
    hasBoomerang = hasNunchaku = ridingAnimal = hasGeometry = isGeometryBoosting = false;
    transitioning = immuneToSpeedChanges = false;
    invincibility = InvincibilityState::NotInvincible;
    // LaneCurving reads this distance to find its place on the bend curves, so a new run also
    // starts them from the beginning.
    distanceRun = 0;

    const auto startingDifficulty = static_cast<Difficulty>(Global::CurrentLevelInfo.startingDifficultyLevel);
    // The multiplier is set straight to the starting difficulty, so a speed reached in the last
    // run is not carried over.
    difficultySpeedMultiplier = GameLogic::instance->DifficultySpeed(startingDifficulty, MinigameType::FrenzyRush);
}

// The numbers are copied into members once, during OnCreate. A change in the table after that has
// no effect on them until this runs again.
void Character::ReadTuningTable() {
    baseRunSpeed = Variables::GetFloat("BaseRunSpeed");
    stampedeRunSpeed = Variables::GetFloat("StampedeRunSpeed");
    jumpAttackSpeed = Variables::GetFloat("JumpAttackSpeed");
    slidingSpeed = Variables::GetFloat("SlidingSpeed");
    speedChangeLerpSpeed = Variables::GetFloat("SpeedChangeLerpSpeed");
    nodeSpeedChangeMultiplier = Variables::GetFloat("NodeSpeedChangeMultiplier");
    difficultySpeedLerpDuration = Variables::GetFloat("DifficultySpeedLerpDuration");
    mountedSpeedMultiplier = Variables::GetFloat("MountedSpeedMultiplier");
    scorePerSecond = static_cast<float>(ScoreValuesStats::statsById[ScoreTypes::ScorePerSecond].ScoreValue);
}

void Character::CreateCompanions() {
    // As a child, the art would be carried along by every movement of the owner and could not
    // trail behind it in SmoothArt. Being detached, it also has to be shown and hidden by hand in
    // OnEnable and OnDisable.
    artContainer->SetParent({});

    shadow = Instantiate(Resources::Load<Object>("DropShadow"), Owner())->Get<DropShadow>();
    shadow->Init(this);

    // Made without a parent and switched off, so it does nothing until it is activated.
    spawnedMagnetCollider = Instantiate(Resources::Load<Object>("MagnetCollider"));
    spawnedMagnetCollider->SetActive(false);

    if (vehicleManager) {
        // Until here the member holds the template from the settings; afterwards it holds the live
        // copy. Running this twice would copy the copy.
        vehicleManager = Instantiate(vehicleManager);
        vehicleManager->Owner()->SetActive(false);
    }
    DetachKillBoxes();
}

void Character::OnEnable() {
    artContainer->SetActive(true);
    Start(DelayCollider());
}

// For the first 0.05 seconds after being enabled the runner takes no part in contacts. OnEnable
// starts this and does not wait for it.
Sequence Character::DelayCollider() {
    constexpr float colliderEnablingDelay = 0.05f;
    charactersCollider->SetEnabled(false);
    co_await Seconds(colliderEnablingDelay);
    charactersCollider->SetEnabled(true);
}

void Character::OnDisable() {
    // The runner may be disabled within the short delay of DelayCollider. Switching the collider
    // on here means it is not left off, whichever half had run.
    charactersCollider->SetEnabled(true);
    // The art is a separate object and may already be gone when the scene is taken down.
    if (artContainer) {
        artContainer->SetActive(false);
    }
}

// The level is read first, ahead of the ability values. The runner is placed and dressed before
// the menu check, so even a run that opens as the menu has its runner ready and only needs
// switching on.
void Character::OnStart() {
    currentLevel = CharacterLevel::GetLevel(characterName);
    UpdateAbilityValues();
    PlaceAtStart();
    ChangeIconPerCharacter::UpdateIcon();
    WearCostume();

    // A new player's run scene opens as the menu, and the first run starts in place.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay)) {
        // The preview stage stands 1000 units up, and both the runner and the chase camera are
        // switched off while it is in use.
        constexpr Vec3 stagePosition{0, 1000, 0};
        Instantiate(Resources::Load<Object>("CharacterPreviewArea"), stagePosition, Quat());
        Owner()->SetActive(false);
        ChaseCam::instance->Owner()->SetActive(false);
    }
    // Both conditions are needed: the level type counts only in challenge mode. Such a run begins
    // on the bike instead of on foot.
    if (Global::ChallengeMode && GameLogic::instance->currentLevelType == ChallengeType::TimeTrial) {
        GetOnBike(true);
        Audio::Play("MG_Bike_Intro");
        anim->SetVehicleSpawnAnim();
    }
}

void Character::PlaceAtStart() {
    // The runner is always between two nodes, so the pair is set before PlaceOnNodes. The
    // boomerang takes its lane direction from the same pair.
    previousNode = WaypointMaster::instance->GetStartNode();
    nextNode = previousNode->nodeForward;
    PlaceOnNodes();
    anim->TriggerRun();
    // The camera follows the smoothed art and not the owner, so small jerks in the logical
    // position do not reach the view.
    ChaseCam::instance->SetOwner(artContainer);
    UpdateCamTarget(groundPos);
    // The path kit is fetched one frame later, so code that runs during the first frame cannot
    // count on this value yet.
    After(NextFrame(), [this] { currentPathKit = PathKitManager::instance->currentPathKit; });
}

void Character::WearCostume() {
    costumeCont = Get<CharacterCostume>();
    // The costume is read only after Initialise. With no costume, or one without a body renderer,
    // characterMaterial is not set here, which is why the Fresnel methods check it.
    costumeCont->Initialise();
    if (const Ref<CostumeItem> costume = costumeCont->currentCostume; costume && costume->bodySkinRenderer) {
        characterMaterial = costume->bodySkinRenderer->OwnMaterial();
    }

    const auto& boosts = Global::itemSettings->GetEquippedItem(characterName).boostCosts;
    // Boosts and levels are matched by position: if entry 1 boosts Magnet and the levels are 2 and
    // 3, the Magnet slot becomes 3. The level list has to be at least as long as the boosts.
    // Abilities without an entry keep their 0, and if one is listed twice the later entry stands.
    for (int i = 0; i < Count(boosts); ++i) {
        At(abilityBuffs, boosts[i].ability) =
            static_cast<float>(At(At(Global::currentCostumeLevels, characterName), i));
    }
    doubleCoins.duration = Global::passiveSettings->GetPassiveStat(AbilityType::DoubleCoins);
    magnet.duration = Global::passiveSettings->GetPassiveStat(AbilityType::Magnet);
    shield.duration = Global::passiveSettings->GetPassiveStat(AbilityType::Shield);
}

// The art is smoothed before the check for death, so it still catches up with the owner
// afterwards. Stun, immunity and score stop there. A stopped runner goes on recovering but earns
// no score for time.
void Character::OnFrame() {
    UpdateVehicleJumpRotation();
    SmoothArt();
    if (currentState == CharacterState::Dead) {
        return;
    }
    if (isStunned && Time::Now() > lastStunTime + stunTime) {
        SetStunned(false);
    }
    // This timer holds the moment at which immunity ends, not a length of time.
    if (Time::Now() > speedBoostImmunityTimer) {
        immuneToSpeedChanges = false;
    }
    if (currentState != CharacterState::Stopped) {
        AddScoreForTime();
    }
}

// A short move is eased and a long one is taken at once, so that a teleport does not drag the art
// across the track. The limit is about 0.87 units: a move of 0.5 has a square of 0.25 and is
// eased, while a move of 1 snaps.
void Character::SmoothArt() {
    constexpr float teleportTolerance = 0.75f;  // Squared.
    const Vec3 position = Owner()->Position();
    const bool near = SqrLength(position - oldArtPosition) < teleportTolerance;
    oldArtPosition = near ? Lerp(oldArtPosition, position, Global::characterMovementLerpSpeed) : position;
    // The extra offset goes only into the shown position. Storing it in oldArtPosition would add
    // it again on each frame.
    artContainer->SetPosition(oldArtPosition + SinceLastStep());

    // The smoothed rotation is kept up to date in every mode but applied only in FrenzyRush. In
    // other modes the art keeps the rotation it is given elsewhere, and on the way back there is
    // no stale value to turn from.
    oldArtRotation = Lerp(oldArtRotation, Owner()->Rotation(), Global::characterRotationLerpSpeed);
    if (GameLogic::instance->currentGameMode == MinigameType::FrenzyRush) {
        artContainer->SetRotation(oldArtRotation);
    }
}

// Stunning a runner who is already stunned starts the time again, so the stun is prolonged. The
// stun object is optional and simply follows the flag.
void Character::SetStunned(bool stunned) {
    isStunned = stunned;
    if (stunned) {
        lastStunTime = Time::Now();
    }
    if (stunObj) {
        stunObj->SetActive(stunned);
    }
}

void Character::AddCostume(Ref<CostumeItem> costume) {
    anim->AddAnimator(costume->animator);
    meshContainer = costume->mesh;
    SetUsingTempMesh(true);
    if (costume->bodySkinRenderer) {
        masterMaterial = costume->bodySkinRenderer->SharedMaterial();
    }
}

void Character::RemoveCostume(Ref<CostumeItem> costume) {
    anim->RemoveAnimator(costume->animator);
}

// Shows either the temporary mesh or the model, never both. Without a temporary mesh nothing
// happens at all, so the model keeps its current visibility.
void Character::SetUsingTempMesh(bool temp) {
    if (tempMeshContainer) {
        tempMeshContainer->SetActive(temp);
        ShowModel(!temp);
    }
}

void Character::ShowModel(bool show) {
    if (meshContainer) {
        meshContainer->SetActive(show);
    }
}

// Reads the costume container, which is set in WearCostume, so it cannot be called earlier. A
// costume without a weapon is left alone.
void Character::ShowWeapon(bool show) {
    if (const Ref<CostumeItem> costume = costumeCont->currentCostume; costume && costume->weapon) {
        costume->weapon->SetActive(show);
    }
}

// The tint is written before the effect is turned on, so it does not start in an old colour.
// DeactivateFresnel clears only the switch and leaves the tint in the material.
void Character::ActivateFresnel(Color colour) {
    if (characterMaterial) {
        characterMaterial->SetColour("_FresnelTint", colour);
        characterMaterial->SetFloat("_ToggleFresnel", 1);
    }
}

void Character::DeactivateFresnel() {
    if (characterMaterial) {
        characterMaterial->SetFloat("_ToggleFresnel", 0);
    }
}

// World positions remembered between frames have to move with the world. If oldArtPosition stayed
// behind, SmoothArt would take the shift for movement and ease or snap the art.
void Character::OnWorldShifted(Vec3 offset) {
    for (Vec3* kept : {&groundPos, &camPosition, &oldArtPosition, &oldPoint}) {
        *kept += offset;
    }
    // These two hold a single coordinate each, so they take only the matching part of the offset.
    follow.prevCamXPosition += offset.x;
    follow.jumpStartHeight += offset.y;
}

// Half of the animation's movement is used, but all of its rotation: a delta of 0.4 moves the
// runner by 0.2. The ground position and the old point get the same offset as the owner, so the
// three keep their distances.
void Character::OnRootMotion(Vec3 positionDelta, Quat rotationDelta) {
    const Vec3 offset = positionDelta * 0.5f;
    groundPos += offset;
    oldPoint += offset;
    Owner()->Move(offset);
    Owner()->SetRotation(Owner()->Rotation() * rotationDelta);
}

// Tracking needs a worn costume, since the shadow follows a point on it. The shadow is a child of
// the runner, so the height of 0.025 is measured from the runner's origin. Turning tracking off
// clears only the flag; target and height stay.
void Character::SetDropShadowAnimationTracking(bool tracking) {
    constexpr float trackingHeight = 0.025f;
    shadow->trackTransformXZAxis = tracking;
    if (tracking) {
        shadow->targetTransformXZAxis = costumeCont->currentCostume->minigameAnimFXParentPoint;
        shadow->Owner()->SetLocalPosition(Axis::up * trackingHeight);
    }
}

bool Character::StanceIsLeft() const {
    return anim->stanceIsLeft;
}

// This and the next two methods differ only in the last word of the sound name. The caller passes
// the character, so the voice does not depend on characterName.
void Character::PlayExertAudio(int chance, CharacterType character) {
    PlayVoice(chance, character, "Exert");
}

void Character::PlayLandAudio(int chance, CharacterType character) {
    PlayVoice(chance, character, "Land");
}

void Character::PlayDeathAudio(int chance, CharacterType character) {
    PlayVoice(chance, character, "Death");
}
