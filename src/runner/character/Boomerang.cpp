/*
 * Runs a boomerang that circles between three states for as long as the perk lasts. While idle it
 * hovers over the thrower; Throw sets a target down the lane and a heading, UpdateFlight steers
 * there, and UpdateReturn steers back to the catch point, where it is idle again. The update
 * methods change only currentPos, which OnFrame writes to the object at the end. Contacts arrive
 * separately through OnTriggerEnter and can kill an enemy, destroy scenery or turn the flight
 * back. Init has to run before the first frame, since nearly every step reads the thrower.
 */
#include "runner/character/Boomerang.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/PerLevelFX.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/FXMaster.h"
#include "ui/hud/PerkIconManager.h"

namespace {

constexpr int killCoinsLevel = 9;
constexpr float topLevel = 10;

/// Turns `from` towards `to` by at most that angle, and gives a unit vector.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float maxRadians) {
    // The limit comes in radians and is converted for RotateTowards: 20 radians a second over 0.02
    // seconds is 0.4, or about 23 degrees in that frame.
    return Normalised(RotateTowards(Quat(), FromToRotation(from, to), glm::degrees(maxRadians)) * from);
}

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void Boomerang::Describe(Schema<Boomerang>& schema) {
    schema.Field("yIdleOffset", &Boomerang::yIdleOffset)
        .Field("animationDrivenFlight", &Boomerang::animationDrivenFlight)
        .Field("animThrowTime", &Boomerang::animThrowTime)
        .Field("noEnemyFlightDistance", &Boomerang::noEnemyFlightDistance)
        .Field("targetXOffset", &Boomerang::targetXOffset)
        .Field("targetYOffset", &Boomerang::targetYOffset)
        .Field("distanceToTargetThreshold", &Boomerang::distanceToTargetThreshold)
        .Field("totalLifetime", &Boomerang::totalLifetime)
        .Field("flyingSpeed", &Boomerang::flyingSpeed)
        .Field("throwOnTap", &Boomerang::throwOnTap)
        .Field("delayBetweenAutoThrow", &Boomerang::delayBetweenAutoThrow)
        .Field("throwAngle", &Boomerang::throwAngle)
        .Field("turnSpeed", &Boomerang::turnSpeed)
        .Field("returnTurnSpeed", &Boomerang::returnTurnSpeed)
        .Field("yVelocityOnHit", &Boomerang::yVelocityOnHit)
        .Field("coinAmountForKill", &Boomerang::coinAmountForKill)
        .Field("hitFx", &Boomerang::hitFx)
        .Field("returnOnObstacleHit", &Boomerang::returnOnObstacleHit)
        .Field("destroysScenery", &Boomerang::destroysScenery)
        .Field("canDestroyRamps", &Boomerang::canDestroyRamps)
        .Field("canDestroyPlatforms", &Boomerang::canDestroyPlatforms)
        .Field("perLevelFX", &Boomerang::perLevelFX)
        .Field("animBlendStartValue", &Boomerang::animBlendStartValue)
        .Field("level1AnimatorSpeed", &Boomerang::level1AnimatorSpeed)
        .Field("maxLevelAnimatorSpeed", &Boomerang::maxLevelAnimatorSpeed)
        .Field("artContainer", &Boomerang::artContainer)
        .Field("anim", &Boomerang::anim)
        .Field("targetTrans", &Boomerang::targetTrans);
}

REGISTER_TYPE(Boomerang);

// The thrower is stored first because Hover and ForLevel depend on it. Speed and effects are fixed
// at the level held now. Music is paused here and resumed when the lifetime runs out in
// UpdateLifetime.
void Boomerang::Init(Ref<Character> ownerCharacter) {
    instance = this;
    thrower = ownerCharacter;
    Audio::PauseCategory("Music");
    Audio::Play("Pickup_Boom_Active_Lp");

    Hover();
    // Starting with the full delay already waited makes an automatic throw due on the first idle
    // frame.
    idleTime = delayBetweenAutoThrow;
    speed = thrower->ForLevel(flyingSpeed);
    PerLevelFX::Show(perLevelFX, thrower->currentLevel);
}

// Only moves the clock to the end; the clean-up is left to the next UpdateLifetime, so sounds,
// music and thrower are handled in one place. The max keeps a clock that is already further on
// from going back.
void Boomerang::EndEarly() {
    aliveTime = std::max(aliveTime, thrower->ForLevel(totalLifetime));
}

Vec3 Boomerang::CatchPoint() const {
    return thrower->artContainer->Position() + Axis::up * yIdleOffset;
}

void Boomerang::Hover() {
    currentPos = CatchPoint();
    Owner()->SetPosition(currentPos);
    Owner()->SetRotation(thrower->artContainer->Rotation());
}

// Turns the straight heading sideways by throwAngle, so the path starts off to one side and curves
// in as the later frames steer towards the target.
Vec3 Boomerang::SwungTowards(Vec3 point) const {
    return AngleAxis(throwAngle, Axis::up) * Normalised(point - currentPos);
}

// The ray starts 2 above the boomerang, so ground that has risen slightly over it is still found,
// and it ends 8 below it. Over a deeper gap there is no result and callers leave the height alone.
std::optional<float> Boomerang::GroundHeight() const {
    constexpr Vec3 upDirOffset{0, 2, 0};
    constexpr float reach = 10;
    const auto hit = Physics::Raycast(currentPos + upDirOffset, Axis::down, reach, Global::groundLayerMask);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

// The tap setting blocks only throws by the player; calls with false always go through. The
// current state is not checked, so a throw can also restart a flight.
void Boomerang::Throw(bool playerTriggered) {
    if (playerTriggered && !throwOnTap) {
        return;
    }
    const Object& art = *thrower->artContainer;
    // The lane direction comes from the nodes around the runner, levelled so that a slope does not
    // shorten or tilt the throw.
    const Vec3 forward = Normalised(Level(thrower->nextNode->RealPosition() - thrower->previousNode->RealPosition()));
    targetPos = art.Position() + forward * noEnemyFlightDistance + Axis::up * targetYOffset;
    // Only the first heading aims to the side of the target; targetPos itself stays on the line
    // ahead.
    dir = SwungTowards(targetPos + art.Right() * targetXOffset);
    currentState = BoomerangState::Flying;
    idleTime = attackTime = 0;

    // At level 5 mastery is 0.5, which with a start value of 0.5 gives a Blend of 0.75.
    const float mastery = static_cast<float>(thrower->currentLevel) / topLevel;
    anim->SetFloat("Blend", Lerp(animBlendStartValue, 1, mastery));
    anim->speed = Lerp(level1AnimatorSpeed, maxLevelAnimatorSpeed, mastery);
    thrower->anim->CharacterTriggerAbility();
    Audio::Play("Pickup_Boom_Throw", Owner());
    // An earlier flight may still be sounding, so its loop is stopped before a new one starts.
    Audio::Stop("Pickup_Boom_Spinning_Lp");
    Audio::Play("Pickup_Boom_Spinning_Lp", Owner());
}

// Both are world positions kept between frames and have to move with the world. The heading is a
// direction and stays the same.
void Boomerang::OnWorldShifted(Vec3 offset) {
    targetPos += offset;
    currentPos += offset;
}

void Boomerang::OnFrame() {
    UpdateLifetime();
    if (currentState == BoomerangState::Idle) {
        UpdateIdle();
    } else if (currentState == BoomerangState::Returning) {
        UpdateReturn();
    } else if (animationDrivenFlight) {
        UpdateAnimatedFlight();
    } else {
        UpdateFlight();
    }
    Owner()->SetPosition(currentPos);
}

void Boomerang::UpdateLifetime() {
    const float lifetime = thrower->ForLevel(totalLifetime);
    aliveTime += Time::Delta();
    if (aliveTime > lifetime) {
        Owner()->Destroy();
        Audio::Stop("Pickup_Boom_Spinning_Lp");
        Audio::Stop("Pickup_Boom_Active_Lp");
        Audio::ResumeCategory("Music");
        thrower->EndBoomerang();
    }
    // Outside FrenzyRush the clock is pushed to its end, and the perk finishes on the following
    // update.
    if (GameLogic::instance->currentGameMode != MinigameType::FrenzyRush) {
        EndEarly();
    }
    if (PerkIconManager::instance) {
        PerkIconManager::instance->SetValue(aliveTime / lifetime, AbilityType::Boomerang);
    }
}

void Boomerang::UpdateIdle() {
    Hover();
    idleTime += Time::Delta();
    if (idleTime > delayBetweenAutoThrow && !throwOnTap && !animationDrivenFlight) {
        Throw(false);
    }
}

void Boomerang::UpdateAnimatedFlight() {
    // The object stays with the runner here; the throw is timed by attackTime and no steering
    // takes place.
    currentPos = CatchPoint();
    attackTime += Time::Delta();
    if (attackTime > animThrowTime && !throwOnTap) {
        attackTime = 0;
        currentState = BoomerangState::Idle;
    }
}

void Boomerang::UpdateFlight() {
    constexpr float riseShare = 0.5f;
    if (targetTrans) {
        targetPos = targetTrans->Position();
    }
    // Levelling the heading keeps steering out of the height, which during the outward flight
    // changes only through the ground check below.
    dir = Normalised(Level(TurnedTowards(dir, targetPos - currentPos, turnSpeed * Time::Delta())));
    const float step = speed * Time::Delta();
    // A fast boomerang can pass the target within one frame.
    const bool arrives = glm::length(Level(targetPos - currentPos)) < distanceToTargetThreshold + step;
    currentPos += dir * step;
    // Ground at or above the boomerang lifts it half of the way each frame: at height 1 over
    // ground 1.4 with an offset of 1, it goes to 1.7. Lower ground does not pull it down.
    if (const std::optional<float> ground = GroundHeight(); ground && *ground >= currentPos.y) {
        currentPos.y = Lerp(currentPos.y, *ground + targetYOffset, riseShare);
    }
    if (arrives) {
        targetPos = CatchPoint();
        // The added upward part leaves dir longer or shorter than one unit; UpdateReturn
        // normalises it before moving.
        dir = SwungTowards(targetPos) + Axis::up * Time::Delta() * yVelocityOnHit;
        currentState = BoomerangState::Returning;
    }
}

void Boomerang::UpdateReturn() {
    constexpr float settleShare = 0.1f;
    // The runner keeps moving, so the catch point is taken anew each frame. Unlike the outward
    // flight, arrival here counts the height as well.
    targetPos = CatchPoint();
    dir = TurnedTowards(dir, targetPos - currentPos, returnTurnSpeed * Time::Delta());
    const float step = speed * Time::Delta();
    const bool arrives = glm::distance(currentPos, targetPos) < distanceToTargetThreshold + step;
    currentPos += dir * step;
    if (const std::optional<float> ground = GroundHeight()) {
        // Height settles by a tenth each frame: from 3 over ground 0 with an offset of 1, it drops
        // to 2.8.
        currentPos.y = Lerp(currentPos.y, *ground + targetYOffset, settleShare);
    }
    if (arrives) {
        currentState = BoomerangState::Idle;
        anim->SetTrigger("Idle");
        Audio::Stop("Pickup_Boom_Spinning_Lp");
        Audio::Play("Pickup_Boom_Catch", Owner());
    }
}

// Called by the engine and by BoomerangColliderRelay. The state is not looked at, so a hovering
// boomerang strikes too. Dead obstacles are passed over, so they give no further progress or
// coins.
void Boomerang::OnTriggerEnter(Collider& other) {
    const Ref<Obstacle> obstacle = other.HasTag(Global::obstacleTag) ? other.Get<Obstacle>() : nullptr;
    if (!obstacle || obstacle->state == Obstacle::ObstacleState::Dead) {
        return;
    }
    if (obstacle->canBeKilled) {
        Kill(*obstacle);
    } else {
        HitScenery(*obstacle);
    }
}

void Boomerang::Kill(Obstacle& enemy) {
    FXMaster::instance->EmitFX(hitFx, artContainer->Position());
    MissionManager::instance->AddObjectiveProgress(DailyObjective::BoomerangEnemies, 1);
    // Coins start at level 9; mission progress counts at every level.
    if (thrower->currentLevel >= killCoinsLevel) {
        Inventory::AddCoinsInGame(coinAmountForKill);
    }
    enemy.KillEnemy(thrower->artContainer, false, enemy.GetLaneBasedLaunchDir(), AttackType::Up, true);
}

// Turning back comes first and leaves the obstacle whole. Otherwise plain scenery breaks, while
// ramps and platforms need their own permission. A platform that may not be broken sends the
// boomerang back, but a ramp lets it fly on. An obstacle that is both needs just one of the
// permissions.
void Boomerang::HitScenery(Obstacle& obstacle) {
    if (returnOnObstacleHit) {
        currentState = BoomerangState::Returning;
        return;
    }
    if (!destroysScenery || obstacle.boostPad) {
        return;
    }
    const bool sturdy = obstacle.rampItem || obstacle.isPlatform;
    if (!sturdy || (obstacle.rampItem && canDestroyRamps) || (obstacle.isPlatform && canDestroyPlatforms)) {
        obstacle.DestroyFromBoomerang(true);
    } else if (!obstacle.rampItem) {
        currentState = BoomerangState::Returning;
    }
}

void BoomerangAnimReceiver::Describe(Schema<BoomerangAnimReceiver>& schema) {
    schema.Method("OnReturnedToHand", &BoomerangAnimReceiver::OnReturnedToHand);
}

REGISTER_TYPE(BoomerangAnimReceiver);

void BoomerangAnimReceiver::OnReturnedToHand() {
    // Passing false gets the throw past the tap setting. Instance has to hold a live boomerang
    // when the animation calls this.
    Boomerang::instance->Throw(false);
}

void BoomerangColliderRelay::Describe(Schema<BoomerangColliderRelay>& schema) {
    schema.Field("boomerang", &BoomerangColliderRelay::boomerang);
}

REGISTER_TYPE(BoomerangColliderRelay);
