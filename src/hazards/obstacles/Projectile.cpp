/*
 * Flies a shot frame by frame and settles what happens when it meets the runner. Initialise must
 * come first: it sets the nodes, speed and clock, and until then OnFrame does nothing. Each frame
 * moves oldPoint, either in a straight line or along the lane's nodes, and copies it to the
 * object. A flight ends by age, where the nodes run out or on a hit, and Initialise can start
 * another.
 */
#include "hazards/obstacles/Projectile.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/FXMaster.h"

namespace {

constexpr float minMoveThreshold = 0.5f;
constexpr float groundRayLength = 100;
constexpr int firstReflectingLevel = 9;

}  // namespace

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field("type", &Projectile::type)
        .Field("straightSpeed", &Projectile::straightSpeed)
        .Field("reversedSpeed", &Projectile::reversedSpeed)
        .Field("fireBackward", &Projectile::fireBackward)
        .Field("travelHeight", &Projectile::travelHeight)
        .Field("raycastGround", &Projectile::raycastGround)
        .Field("heightCalcOnce", &Projectile::heightCalcOnce)
        .Field("maxLifetime", &Projectile::maxLifetime)
        .Field("alignToDirection", &Projectile::alignToDirection)
        .Field("renderer", &Projectile::renderer)
        .Field("destroyFX", &Projectile::destroyFX)
        .Field("canSlideUnder", &Projectile::canSlideUnder)
        .Field("canDestroyObstacles", &Projectile::canDestroyObstacles)
        .Field("upDirOffset", &Projectile::upDirOffset)
        .Field("downDir", &Projectile::downDir);
}
REGISTER_TYPE(Projectile);

void Projectile::Initialise(Vec3 startPos, Ref<Waypoint> prevNode, float lerpPos, Ref<Obstacle> shooter) {
    owner = shooter;
    Owner()->SetPosition(startPos);
    previousNode = prevNode;
    nextNode = prevNode ? prevNode->nodeForward : nullptr;
    currentLerpPos = lerpPos;
    reversed = false;
    speed = straightSpeed;
    oldPoint = startPos;
    spawnHeight = startPos.y;
    initComplete = true;
    lifeStart = Time::Now();
    Owner()->SetActive(true);
    AimBackAlongTrack();
}

// The shot's age carries on, so maxLifetime still counts from Initialise. The aim is taken afresh
// because flight along the lane may have moved on to other nodes.
void Projectile::ReverseDirection() {
    reversed = true;
    speed = reversedSpeed;
    AimBackAlongTrack();
}

// Points from the next node to the previous one, against the lane, with height dropped so that the
// straight flight stays level. Without both nodes the direction is zero, and a straight shot hangs
// in place until its time runs out.
void Projectile::AimBackAlongTrack() {
    fwdDirection =
        previousNode && nextNode ? Normalised(previousNode->RealPosition() - nextNode->RealPosition()) : Vec3();
    fwdDirection.y = 0;
}

void Projectile::OnFrame() {
    if (!initComplete) {
        return;
    }
    const Vec3 before = Owner()->Position();
    const float step = speed * Time::Delta() * Global::globalSpeedMultiplier;
    // Differing flags mean the straight line back. Equal flags mean flight along the lane: a
    // normal shot not yet reflected, or a fireBackward one that was.
    if (reversed != fireBackward) {
        oldPoint = before + fwdDirection * step;
    } else if (step > 0) {
        // A zero step is left out because the lookup asks for at least minMoveThreshold and could
        // advance currentLerpPos while the shot stands still.
        FlyAlongSpline(step);
    }
    Owner()->SetPosition(oldPoint);
    if (alignToDirection && before != oldPoint) {
        Owner()->SetRotation(LookRotation(before - oldPoint));
    }
    if (Time::Now() - lifeStart > maxLifetime) {
        initComplete = false;
        Owner()->SetActive(false);
    }
}

void Projectile::FlyAlongSpline(float step) {
    if (!previousNode || !nextNode || !nextNode->nodeForward) {
        EndProjectile();
        return;
    }
    const Vec3 moveDir = nextNode->RealPosition() - previousNode->RealPosition();
    // Past the end of a segment the surplus carries over: 1.2 becomes 0.2 on the next pair of
    // nodes.
    if (currentLerpPos > 1) {
        previousNode = std::exchange(nextNode, nextNode->nodeForward);
        currentLerpPos -= 1;
    }
    // The lookup is given at least 0.5, yet MoveTowards limits the real movement: with a step of
    // 0.3 the shot goes no further than 0.3 across the ground.
    const SplinePosition found =
        previousNode->NextSplinePos(oldPoint, moveDir, currentLerpPos, std::max(step, minMoveThreshold));
    currentLerpPos = found.lerpValue;
    oldPoint = MoveTowards(oldPoint, Vec3(found.position.x, oldPoint.y, found.position.z), step);
    oldPoint.y = SplineHeight(oldPoint) + travelHeight;
}

float Projectile::SplineHeight(Vec3 point) const {
    if (heightCalcOnce) {
        return spawnHeight;
    }
    if (travelHeight <= 0) {
        return point.y;
    }
    if (!raycastGround) {
        return point.y + travelHeight;
    }
    // Starting above the point finds ground that has risen past it: with the default offset, a
    // point at height 1 casts from 4.
    const std::optional<RayHit> ground =
        Physics::Raycast(point + upDirOffset, downDir, groundRayLength, Global::groundLayerMask, Triggers::Ignore);
    return ground ? ground->point.y + travelHeight : point.y;
}

void Projectile::OnPlayerEnter() {
    Character& player = *Character::playerInstance;
    if (type != ProjectileType::EnemyMissile || (canSlideUnder && player.isSliding)) {
        return;
    }
    // Reflection comes before the harm checks, so from level 9 she turns the shot back and keeps a
    // shield she may have.
    if (player.characterName == CharacterType::Zenna && player.currentLevel >= firstReflectingLevel) {
        ReverseDirection();
        return;
    }
    if (!Character::IsInvincible() && !player.isInPowerup) {
        Character::hasShield ? player.BreakShield(false) : player.Die(owner, DeathAnims::Enemy);
    }
    EndProjectile();
}

void Projectile::EndProjectile() {
    initComplete = false;
    if (renderer && renderer->IsVisible()) {
        FXMaster::instance->EmitFX(destroyFX, renderer->Owner()->Position());
    }
    Owner()->SetActive(false);
}
