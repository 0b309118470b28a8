/*
 * Moves the runner between plain running and the stampede, rafting and climbing modes, and keeps
 * camera, fog, lane curve, sound and statistics in step with each change. SwitchGameMode leads
 * into a mode through one of the Enter methods, which still see the old mode in currentGameMode
 * because SetMode comes after them. ReturnToFrenzyRush leads back: the stampede ends at once,
 * while climbing and rafting end in timed sequences that call ResumeRunning after a delay.
 * OnRespawn covers the case where a respawn carries the player past a trigger that would have
 * started such a change.
 */
#include "runner/run/GameLogic.h"

#include "engine/Engine.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/physics/Physics.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/setpieces/HyenaVisualOnly.h"
#include "hazards/setpieces/SetPieceTriggers.h"
#include "hazards/setpieces/Stampede.h"
#include "hazards/vehicles/VehicleManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/camera/LaneCurving.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/CharacterFX.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "track/kits/PathKitManager.h"
#include "track/world/ArtLock.h"
#include "track/world/FogMaster.h"
#include "ui/hud/FullScreenEffects.h"

namespace {

Character& Runner() {
    return *Character::playerInstance;
}

// EnterRunning and ReturnToFrenzyRush stop the minigame loop by the same name, so the three have
// to agree on it.
void StartSetPieceMusic(std::string_view sting) {
    Audio::Stop("Music_Gameplay");
    Audio::Play("Music_Minigame_Lp");
    Audio::Play("SFX_MinigameStart");
    Audio::Play(sting);
}

std::string_view RiverLoop(KitArea area) {
    // An alternative area sounds like the one that it varies.
    constexpr std::array loops{"SFX_Waterfall_Jungle_Lp", "SFX_Waterfall_City_Lp", "SFX_Waterfall_Desert_Lp",
                               "SFX_Waterfall_Snow_Lp"};
    // With four loops, area 5 wraps to index 1 and gets the city sound.
    return At(loops, ToInt(area) % Count(loops));
}

}  // namespace

void GameLogic::SwitchGameMode(MinigameType newMode) {
    LaneCurving::instance->ChangeGamemode(newMode);
    Audio::StopCategory("SFX_LoopedSounds");
    Runner().anim->ResetAnims();
    Runner().fx->OnMinigameAnimation();

    // Perks end first: their end brings the running music back, and their exit clips must not cut the entrance short.
    if (newMode != MinigameType::FrenzyRush) {
        if (Runner().isInPowerup) {
            Runner().EndPowerupItem(0);
        }
        Runner().EndPerks();
    }
    switch (newMode) {
        case MinigameType::FrenzyRush: EnterRunning(); break;
        case MinigameType::StampedeEscape: EnterStampede(); break;
        case MinigameType::DownhillRafting: EnterRafting(); break;
        case MinigameType::CliffCimb: EnterClimb(); break;
    }
    ChaseCam::instance->StartMinigame(newMode);
    // Has to follow the Enter methods: EnterRunning and EnterStampede test currentGameMode to
    // learn whether the runner is coming off a cliff.
    SetMode(newMode);
    ReportMode();
    FogMaster::instance->ChangeMinigame(newMode);
    Breadcrumb(fmt::format("Switched game mode to: {}", newMode));
}

void GameLogic::SetMode(MinigameType mode) {
    currentGameMode = mode;
    // Comes after the assignment so that the locks are updated with the new mode in place.
    ArtLock::UpdateLocks();
}

void GameLogic::ReportMode() const {
    // StampedeEscape becomes stampedeescape here, and the camel case conversion applied when an
    // event is built leaves a word in all small letters as it is.
    AnalyticsManager::missionMode = ToLower(EnumName(currentGameMode));
}

void GameLogic::EnterRunning() {
    if (currentGameMode == MinigameType::CliffCimb) {
        Runner().anim->TriggerRun();
    }
    ++AnalyticsManager::timesInRunner;
    Audio::Stop("Music_Minigame_Lp");
}

void GameLogic::EnterStampede() {
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenStampede, 1);
    // Only a scene's first stampede gets the fanfare.
    if (!stampedeParent) {
        // A non-null pointer doubles as the mark that the first stampede has happened, and
        // OnRespawn follows it while the stampede mode is on.
        stampedeParent = Object::Find("StampedeParent")->Get<StampedeParent>();
        StartSetPieceMusic("SFX_MinigameStart_Stampede");
        Audio::Play("Stampede_Lp");
    }
    if (currentGameMode == MinigameType::CliffCimb) {
        // A direct change from cliff to stampede runs no CliffClimbTransition, so climbing is
        // switched off here.
        Runner().SetClimbing(false);
    }
    Runner().anim->StampedeToggle(true);
    ++AnalyticsManager::timesInStampede;
    stampedeParent->ActivateStampede();
    HyenaVisualOnly::OnStampedeStarted();
}

void GameLogic::EnterRafting() {
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenWallFall, 1);
    Runner().StartFalling(true);
    Runner().Start(Runner().DelayedEnableWaterfallFX());
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::GenericSpeedVignette, true);
    StartSetPieceMusic("SFX_MinigameStart_Waterfall");
    Audio::Play(RiverLoop(PathKitManager::instance->currentArea));
    ++AnalyticsManager::timesInFreeFall;
}

void GameLogic::EnterClimb() {
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenCliffClimb, 1);
    Runner().SetClimbing(true);
    StartSetPieceMusic("SFX_MinigameStart_CliffClimb");
    ++AnalyticsManager::timesInRockClimb;
}

void GameLogic::ReturnToFrenzyRush() {
    Audio::Stop("Music_Minigame_Lp");
    PlayUnlessPlaying("Music_Gameplay");
    Audio::Play("SFX_MinigameStart");
    Audio::StopCategory("SFX_LoopedSounds");
    Runner().fx->OnMinigameAnimation();

    switch (currentGameMode) {
        // currentGameMode stays on the old mode until the sequence's delay is over and
        // ResumeRunning sets it.
        case MinigameType::CliffCimb: Start(CliffClimbTransition()); break;
        case MinigameType::DownhillRafting: Start(WaterfallTransition()); break;
        case MinigameType::StampedeEscape:
            Runner().anim->StampedeToggle(false);
            HyenaVisualOnly::OnStampedeFinished();
            ResumeRunning();
            break;
        case MinigameType::FrenzyRush: break;
    }
    if (Runner().isInPowerup) {
        Runner().vehicleManager->ChangeVehicles(CharacterPowerupItem::Car);
    }
    ++AnalyticsManager::timesInRunner;
    ReportMode();
    ChaseCam::instance->StartMinigame(MinigameType::FrenzyRush);
    LaneCurving::instance->ChangeGamemode(MinigameType::FrenzyRush);
    FogMaster::instance->ChangeMinigame(MinigameType::FrenzyRush);
}

void GameLogic::ResumeRunning() {
    SetMode(MinigameType::FrenzyRush);
    // An exit that lines the runner up first has a transition, whose end does this.
    if (!Character::transitioning) {
        Runner().fx->OnMinigameAnimationEnded();
    }
}

Sequence GameLogic::CliffClimbTransition() {
    cliffLaneChangeSafe = false;
    Runner().SetClimbing(false);
    Runner().anim->TriggerRun();
    co_await Seconds(cliffToRunningDelay);
    cliffLaneChangeSafe = true;
    ResumeRunning();
}

Sequence GameLogic::WaterfallTransition() {
    Runner().StartFalling(false);
    Runner().ToggleWaterfallFX(false);
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::GenericSpeedVignette, false);
    co_await Seconds(waterfallToRunningDelay);
    ResumeRunning();
}

// Returns true when a trigger between the old and the new position started a transition, and false
// when there was none to act on.
bool GameLogic::OnRespawn(Vec3 oldPos, Vec3 newPos) {
    if (currentGameMode == MinigameType::StampedeEscape) {
        stampedeParent->stampede->ResetOnRespawn();
    }
    // The ray is as long as the jump, so triggers beyond the new position are left to be entered
    // normally.
    for (const RayHit& hit :
         Physics::RaycastAll(oldPos, newPos - oldPos, glm::distance(oldPos, newPos), Layer::Trigger)) {
        const bool linesUp = bool(hit.collider->Get<ForceToCenterLaneAndLockInputCollider>());
        // While running, just the centring collider counts. On a cliff either that or a finish
        // trigger ends the mode, and in the other modes it takes a finish trigger. The first match
        // returns, so one respawn starts at most one change.
        if (currentGameMode == MinigameType::FrenzyRush) {
            if (linesUp) {
                Runner().OnMinigameTransitionStarted(MinigameType::FrenzyRush);
                return true;
            }
        } else if (hit.collider->Get<FinishMinigameTrigger>() ||
                   (linesUp && currentGameMode == MinigameType::CliffCimb)) {
            ReturnToFrenzyRush();
            return true;
        }
    }
    return false;
}
