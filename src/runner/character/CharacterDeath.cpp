/*
 * Takes the runner from a fatal hit to the end of the run, or back onto the track. Die records the
 * killer, sets the Dead state and either reports the crash to GameLogic or, for an invincible
 * runner whose continue is not suppressed, goes straight on to Revive. Revive picks restart nodes,
 * places the runner on them, resumes the animation of the current mode and grants a spell of
 * invincibility. lastKiller, previousNode, nextNode and laneState carry what one step leaves for
 * the next, so the order within Revive matters.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleMovement.h"
#include "hazards/obstacles/ObstacleTriggers.h"
#include "hazards/vehicles/VehicleManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/CharacterAnim.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"
#include "track/kits/PathKitSet.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/LowEndDevice.h"
#include "ui/feedback/Haptics.h"
#include "ui/hud/FullScreenEffects.h"

namespace {

constexpr int nodesPastSetPieceTrigger = 4;
constexpr int maxRestartTries = 50;

bool HasPathAhead(Ref<Waypoint> node) {
    constexpr int nodesNeeded = 3;
    return node && node->GetNodeInDirection(WaypointDirection::Forward, nodesNeeded);
}

// Counts from the left: 0 without a left neighbour, 2 without a right one, 1 in between. This
// tells three lanes apart; in a wider row the inner lanes share the 1.
int LaneIndex(const Waypoint& node) {
    if (!node.nodeLeft) {
        return 0;
    }
    return node.nodeRight ? 1 : 2;
}

}  // namespace

bool Character::CanDie() const {
    const bool isLearningTheMoves = FTUEManager::instance &&
                                    FTUEManager::instance->currentFTUEType < FTUEType::GoGoGo &&
                                    !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests);
    // isWaitingToDie keeps a second hit in the air from starting another DieOnLanding.
    return !isWaitingToDie && !godMode && currentState != CharacterState::Dead && !isLearningTheMoves;
}

void Character::Die(Ref<Obstacle> killer, std::optional<DeathAnims> deathAnimOverride) {
    if (!CanDie()) {
        return;
    }
    GameLogic& game = *GameLogic::instance;
    deathTime = Time::Now();
    if (LowEndDevice::instance) {
        LowEndDevice::instance->StopFramerateCheck();
    }
    if (Global::ChallengeMode) {
        // In the air DieOnLanding takes over and the rest of this method is not run, so no killer
        // is recorded and no death animation is started from here.
        if (!isOnGround) {
            Start(DieOnLanding());
            return;
        }
        PointerHandler::instance->StartListeningForInput();
    }

    LoseWhatDeathTakes();
    // Set even when there is none, so that a fall does not inherit the killer of an earlier death
    // in PresentDeath, ChooseRestartNodes or ClearKillerFromView.
    lastKiller = killer;
    if (killer) {
        AnalyticsManager::obstacleThatKilled = AnalyticsManager::ConvertToCamelCase(killer->Owner()->name, true);
    }
    if (game.currentGameMode == MinigameType::DownhillRafting || game.currentGameMode == MinigameType::CliffCimb) {
        yVelocity = 0;
    }
    FullScreenEffects::OnDeath();
    // Has to come before Revive, which puts the state back to Running; set later, it would leave a
    // revived runner dead.
    currentState = CharacterState::Dead;

    // An invincible runner that dies all the same, by falling, is put back on the track for free.
    const bool revivesAtOnce = IsInvincible() && !game.supressContinue;
    if (!revivesAtOnce) {
        game.OnGameFinished(LevelEndReason::Crash);
    }
    PresentDeath(deathAnimOverride);
    if (revivesAtOnce) {
        FullScreenEffects::SetEffect(FullScreenEffects::EffectType::FadeToBlack, true);
        Revive();
    }
}

void Character::LoseWhatDeathTakes() {
    if (isGeometryBoosting) {
        ExitBoostArea(true);
        StopGeometryBoosting();
    }
    LoseCombo();
    pendingNearMiss.Stop();
    PlayerPrefsManager::SetInt(PlayerPrefInts::VehiclePickupsCollected, vehiclePartsCollected);
}

void Character::PresentDeath(std::optional<DeathAnims> deathAnimOverride) {
    Audio::Stop(MusicOfCurrentMode());
    Audio::Play("Music_Gameplay_EndSting");
    Audio::Play("SFX_Obstacle_Hit_Generic");
    Haptics::Play(Haptics::Kind::Failure);

    const bool byKiller = lastKiller && GameLogic::instance->currentGameMode != MinigameType::CliffCimb;
    // An override wins, then the killer's own animation, then Wall. value_or evaluates its
    // argument even when an override is given, so the killer has to be checked in either case.
    anim->TriggerDeathAnim(deathAnimOverride.value_or(byKiller ? lastKiller->deathAnim : DeathAnims::Wall));
    ShowModel(true);  // It may have been in the dark part of a blink.
}

// Input stays off from the hit on. isWaitingToDie stays set after the landing too, until Revive
// clears it and turns the input on again.
Sequence Character::DieOnLanding() {
    isWaitingToDie = true;
    PointerHandler::instance->StopListeningForInput();
    co_await UntilOnGround();
    currentState = CharacterState::Dead;
    GameLogic::instance->OnGameFinished(LevelEndReason::Crash);
}

void Character::DieFromVineFail() {
    yVelocity = 0;
    Die();
    yVelocity = 0;
    // Written directly, not through SetIsOnGround, so no landing animation follows. In challenge
    // mode it also ends the wait of a DieOnLanding that Die has just started.
    isOnGround = true;
}

void Character::UpdateDeathSlide() {
    UpdateCamTarget(groundPos);
    if (Time::Now() > deathTime + deathMoveDuration) {
        return;
    }
    // Normalised, so that the speed of the slide does not depend on how far apart the nodes are.
    const Vec3 backwards = Normalised(previousNode->RealPosition() - nextNode->RealPosition());
    // The stampede strikes from behind, and backwards would be into the animal.
    const bool runDown = GameLogic::instance->currentGameMode == MinigameType::StampedeEscape;
    const Vec3 offset = (runDown ? -backwards : backwards) * deathMoveSpeed * Time::Delta();
    groundPos += offset;
    oldPoint += offset;
    ApplyDefaultTransformChanges(true, false);
}

std::string Character::MusicOfCurrentMode() {
    const PathKitSet& set = *PathKitManager::instance->pathKitSet;
    switch (GameLogic::instance->currentGameMode) {
        case MinigameType::StampedeEscape: return set.stampedeMusic;
        case MinigameType::DownhillRafting: return set.waterfallMusic;
        case MinigameType::CliffCimb: return set.climbMusic;
        case MinigameType::FrenzyRush: break;
    }
    return set.normalMusic;
}

void Character::Revive() {
    GameLogic& game = *GameLogic::instance;
    // Kept because ChooseRestartNodes and PlaceOnNodes overwrite both, while OnRespawn and the
    // camera still need the place of death.
    const Ref<Waypoint> deathNode = previousNode;
    const Vec3 deathPosition = groundPos;
    if (std::exchange(isWaitingToDie, false)) {
        PointerHandler::instance->StartListeningForInput();
    }

    ChooseRestartNodes();
    // Has to follow ChooseRestartNodes, where LaneWithPathAhead still reads the lane change that
    // was under way at death.
    ResetLaneState();
    FullScreenEffects::OnRespawn();
    PlaceOnNodes();
    ResumeModeAnimation();
    // When OnRespawn returns true, the runner goes up to 4 nodes further and is placed again. The
    // first placement is still needed, as it gives OnRespawn the new position.
    if (game.OnRespawn(deathPosition, groundPos)) {
        AdvanceNodes(nodesPastSetPieceTrigger);
        PlaceOnNodes();
    }
    ClearKillerFromView();
    if (game.currentGameMode == MinigameType::CliffCimb && currentPathKit && currentPathKit->upAxisOverride) {
        // Turns the runner against the wall's normal, with the height left out to keep it upright:
        // a normal of (0, 0.2, -1) gives a look direction of (0, 0, 1).
        const Vec3 wallNormal = currentPathKit->upAxisOverride->Up();
        Owner()->SetRotation(LookRotation({-wallNormal.x, 0, -wallNormal.z}));
    }

    lastNonFatalHitTime = Time::Now();
    currentSpeed = baseRunSpeed;
    currentState = CharacterState::Running;
    ResetLaneState();
    SetInvincible(continueInvincibilityDuration, InvincibilityState::FlashOn);
    Start(RestartMusic());
    AimCameraAfterRevive(*deathNode, deathPosition.y);
}

// The runner comes back just past the enemy that ran into it, which would run on, or set off, through the camera
// behind. Only what its kit laid from the pools goes, back to them.
void Character::ClearKillerFromView() {
    using MovementType = ObstacleMovement::MovementType;
    if (!lastKiller || !lastKiller->Owner()->ActiveInScene() || lastKiller->stampedeEnemy ||
        lastKiller->isPartOfPathKit || !lastKiller->movement ||
        lastKiller->movement->movementType == MovementType::NoMovement) {
        return;
    }
    const Vec3 ahead = nextNode->RealPosition() - previousNode->RealPosition();
    // A negative dot product means behind: with the path ahead along (0, 0, 5) and the killer 2
    // units back, it is -10.
    if (glm::dot(lastKiller->artContainer->Position() - groundPos, ahead) < 0) {
        lastKiller->Owner()->SetActive(false);
    }
}

Sequence Character::RestartMusic() {
    co_await Frames(2);
    co_await While(HasAnyPerk);  // A perk has a tune of its own.
    // The runner may have died again during the waits.
    if (currentState != CharacterState::Dead) {
        PlayUnlessPlaying(MusicOfCurrentMode());
    }
}

void Character::ChooseRestartNodes() {
    if (GameLogic::instance->currentGameMode == MinigameType::CliffCimb) {
        // True with exactly one neighbour, so a climber that died in an outer lane restarts one
        // lane further in.
        if (!previousNode->nodeLeft != !previousNode->nodeRight) {
            previousNode = previousNode->nodeLeft ? previousNode->nodeLeft : previousNode->nodeRight;
        }
        nextNode = previousNode->nodeForward;
        return;
    }

    // The kit's restart point comes first, then the killer's; failing both, the track is searched
    // for a clear stretch.
    Ref<Waypoint> marked = ContinueNodeOfKit();
    if (!marked && lastKiller) {
        marked = lastKiller->continueWaypoint;
    }
    if (marked) {
        previousNode = marked;
        nextNode = marked->nodeForward;
        marked->SetUsed();
        return;
    }

    Ref<Waypoint> safe = FirstSafeNode(LaneWithPathAhead(), continueMinObstacleDistance, continueMinObstacleHeight);
    for (int i = 0; transitioning && i < nodesPastSetPieceTrigger && safe->nodeForward; ++i) {
        safe = safe->nodeForward;
    }
    if (safe->nodeBackward) {
        nextNode = safe->nodeBackward;
    }
    SetNextWaypoint(safe);
    AdvanceNodes(2);
}

// A node may not name its kit, so this walks back to the nearest one that does. In a kit made of
// child kits the first child's point counts, even when it is empty; an empty result sends
// ChooseRestartNodes on to the killer's.
Ref<Waypoint> Character::ContinueNodeOfKit() const {
    Ref<Waypoint> node = previousNode;
    while (node && !node->ownerKit) {
        node = node->nodeBackward;
    }
    if (!node) {
        return {};
    }
    const Ref<PathKit> kit = node->ownerKit;
    const bool composed = !kit->spawnedChildKits.empty() && kit->spawnedChildKits.front();
    return (composed ? kit->spawnedChildKits.front() : kit)->continueWaypoint;
}

// A runner that died changing lane goes back to the lane that it came from.
Ref<Waypoint> Character::LaneWithPathAhead() const {
    Ref<Waypoint> start = previousNode;
    // ChangeLane has already moved previousNode to the new lane, so the old one lies in the
    // opposite direction. Where that has no node beside this one, the way leads through the node
    // behind.
    if (laneState != LaneState::Default) {
        const LaneState back = Opposite(laneState);
        const Ref<Waypoint> behind = start->nodeBackward ? Beside(*start->nodeBackward, back) : nullptr;
        if (Beside(*start, back)) {
            start = Beside(*start, back);
        } else if (behind && behind->nodeForward) {
            start = behind->nodeForward;
        }
    }
    if (HasPathAhead(start)) {
        return start;
    }
    // Searches outwards, right before left at equal distance: from the middle of three lanes it
    // looks at the right one, then the left.
    for (Ref<Waypoint> right = start->nodeRight, left = start->nodeLeft; right || left;) {
        for (const Ref<Waypoint> side : {right, left}) {
            if (HasPathAhead(side)) {
                return side;
            }
        }
        right = right ? right->nodeRight : nullptr;
        left = left ? left->nodeLeft : nullptr;
    }
    Log::Error(
        "No lanes that the player can be reset to that still has a path! This might be an issue with the kit, check {} "
        "for issues.",
        currentPathKit ? currentPathKit->Owner()->name : "");
    return start;
}

// Steps along the track until a node has a free segment in front and nothing above or below either
// end. A node without a way on is swapped for a neighbour, which can go back and forth between
// dead ends; maxRestartTries bounds that. When the tries run out, the result is the last node seen
// with a way on, clear or not.
Ref<Waypoint> Character::FirstSafeNode(Ref<Waypoint> node, float distance, float height) {
    Ref<Waypoint> lastWithPath = node;
    bool tookContinueNode = false;
    for (int tries = 0; node && tries < maxRestartTries; ++tries) {
        if (!node->nodeForward) {
            node = node->nodeRight ? node->nodeRight : node->nodeLeft;
            continue;
        }
        lastWithPath = node;
        const Vec3 here = node->RealPosition();
        const Vec3 ahead = node->nodeForward->RealPosition();
        Ref<Waypoint> continueNode;
        if (!RespawnCheckIfLineHitsObstacles(here, ahead - here, distance, continueNode) &&
            !RespawnCheckIfLineHitsObstacles(here - Axis::up * height, Axis::up, 2 * height, continueNode) &&
            !RespawnCheckIfLineHitsObstacles(ahead - Axis::up * height, Axis::up, 2 * height, continueNode)) {
            break;
        }
        // An obstacle's own continue node is followed once. A second one could lead back to the
        // same obstacle and use up the tries, so from then on the search goes node by node.
        node = continueNode && !std::exchange(tookContinueNode, true) ? continueNode : node->nodeForward;
    }
    return lastWithPath;
}

// Resets continueNode first, so the caller does not see a leftover of an earlier check; it may be
// empty even on a hit. Obstacles that do not end the game are let through, while bouncers and
// other colliders on the Default layer block.
bool Character::RespawnCheckIfLineHitsObstacles(Vec3 start, Vec3 direction, float length, Ref<Waypoint>& continueNode) {
    continueNode = {};
    for (const RayHit& hit : Physics::RaycastAll(start, direction, length, {Layer::Obstacle, Layer::Default})) {
        if (const Ref<Obstacle> obstacle = hit.collider->Get<Obstacle>()) {
            if (obstacle->endsGame) {
                continueNode = obstacle->continueWaypoint;
                return true;
            }
        } else if (hit.collider->Get<ObstacleBouncer>() || hit.collider->GetLayer() == Layer::Default) {
            return true;
        }
    }
    return false;
}

void Character::AdvanceNodes(int count) {
    for (int i = 0; i < count && nextNode->nodeForward; ++i) {
        SetNextWaypoint(nextNode->nodeForward);
    }
}

void Character::PlaceOnNodes() {
    // The three points are set alike, so no trace of the way from the place of death is left
    // between them.
    groundPos = oldPoint = oldArtPosition = previousNode->SplinePositionAtPoint(currentLerpPos, true);
    Owner()->SetPosition(groundPos);
    artContainer->SetPosition(groundPos);
    yVelocity = 0;
    SetIsOnGround(true);
}

void Character::ResumeModeAnimation() {
    GameLogic& game = *GameLogic::instance;
    // A runner that died on the way into the rush skips the rest of the entrance: the camera and
    // the transition are brought to their end here.
    if (transitioning && minigameToTransitionTo == MinigameType::FrenzyRush) {
        anim->Revive("Spawn");
        game.ReturnToFrenzyRush();
        ChaseCam::instance->ForceGameplayCamera();
        OnMinigameTransitionComplete();
    } else if (game.currentGameMode == MinigameType::CliffCimb) {
        anim->ResumeClimbing();
    } else if (game.currentGameMode == MinigameType::DownhillRafting) {
        anim->ResumeFalling();
        Owner()->SetEuler(lastFallEulers);
    } else {
        anim->Revive("Spawn");
    }
}

void Character::AimCameraAfterRevive(const Waypoint& deathNode, float deathHeight) {
    ChaseCam::instance->SetEnabled(true);
    AimCameraAtLane(*previousNode);
    if (deathHeight > groundPos.y) {
        camPosition.y = groundPos.y;
    }
    // Died in lane 0 and back in lane 2 gives 2, so the camera moves two lanes to the right; a
    // negative number moves it left.
    if (const int lanesRight = LaneIndex(*previousNode) - LaneIndex(deathNode)) {
        ChaseCam::instance->ChangeLaneRight(lanesRight);
    }
}

Wait Character::UntilOnGround() const {
    return Until([this] { return isOnGround; });
}

// Waits for the landing, so that a runner in mid-jump is not stopped in the air.
void Character::StopAtEOR() {
    After(UntilOnGround(), [this] { currentState = CharacterState::Stopped; });
}

void Character::TriggerChallengeFailAnimation() {
    Start(FailChallenge());
}

Sequence Character::FailChallenge() {
    constexpr float alignSeconds = 0.25f;
    co_await UntilOnGround();
    Owner()->SetRotation(Quat());
    anim->TriggerChallengeOutOfTime();
    vehicleManager->CurrentAnim()->SetTrigger("TimeOut");
    co_await ChaseCam::instance->AlignCameraToCharacter(alignSeconds,
                                                        [] { GameLogic::instance->OnGameFinishedNoContinue(); });
}
