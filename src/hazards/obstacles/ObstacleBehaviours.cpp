/*
 * Gives single obstacles an extra behaviour: a shape change near the runner, a sweep across the
 * lanes, a random thinning of alternatives, or a cue that removes itself. The components share no
 * state with one another.
 */
#include "hazards/obstacles/ObstacleBehaviours.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/character/Character.h"
#include "track/lanegraph/Waypoint.h"

void ChangingOBSTrigger::Describe(Schema<ChangingOBSTrigger>& schema) {
    schema.Field("anim", &ChangingOBSTrigger::anim);
}
REGISTER_TYPE(ChangingOBSTrigger);

void ChangingOBSTrigger::OnFrame() {
    constexpr float activationDistance = 45;
    // The gap is signed, so an obstacle already behind the runner counts as near too.
    if (!triggered && anim && Character::playerInstance &&
        anim->Owner()->Position().z - Character::playerInstance->Owner()->Position().z <= activationDistance) {
        Activate();
    }
}

void ChangingOBSTrigger::Activate() {
    // Both the distance test and the player trigger lead here; the flag lets the animation start
    // once per enabling.
    if (anim && !std::exchange(triggered, true)) {
        anim->SetTrigger("Active");
    }
}

void MovingObstacleInLane::Describe(Schema<MovingObstacleInLane>& schema) {
    schema.Field("moveSpeed", &MovingObstacleInLane::moveSpeed);
}
REGISTER_TYPE(MovingObstacleInLane);

void MovingObstacleInLane::MeasureTrack() {
    const Ref<Waypoint> startingNode = Get<Obstacle>()->waypoint;
    Ref<Waypoint> leftmost = startingNode;
    while (leftmost->nodeLeft) {
        leftmost = leftmost->nodeLeft;
    }
    leftLaneX = leftmost->RealPosition().x;
    // Two steps right of the leftmost node, so the row needs three lanes.
    trackWidth = leftmost->GetNodeInDirection(WaypointDirection::Right, 2)->RealPosition().x - leftLaneX;
    baseOffset = (startingNode->RealPosition().x - leftLaneX) / trackWidth;
}

void MovingObstacleInLane::OnFrame() {
    // A pooled sweeper is given its node only after it has been switched on.
    if (!std::exchange(measured, true)) {
        MeasureTrack();
    }
    // Phases 0, 1, 2 and 3 give right lane, centre, left lane and centre, because |phase - 2| *
    // 0.5 yields 1, 0.5, 0 and 0.5.
    const float phase = Repeat((2 * baseOffset + Time::SinceSceneLoad()) * moveSpeed, 4);
    const Vec3 position = Owner()->Position();
    Owner()->SetPosition({leftLaneX + std::abs(phase - 2) * 0.5f * trackWidth, position.y, position.z});
}

void GroupSpawn::Describe(Schema<GroupSpawn>& schema) {
    schema.Field("children", &GroupSpawn::children).Field("objectsToSpawn", &GroupSpawn::objectsToSpawn);
}
REGISTER_TYPE(GroupSpawn);

void GroupSpawn::OnCreate() {
    // A negative objectsToSpawn counts as 0 and removes every alternative.
    while (Count(children) > std::max(objectsToSpawn, 0)) {
        const auto dropped = children.begin() + Random::Int(0, Count(children));
        (*dropped)->Destroy();
        children.erase(dropped);
    }
    DestroyComponent();
}

REGISTER_TYPE(RhinoExclamation);

void RhinoExclamation::OnEnable() {
    if (Character::playerInstance->characterName != CharacterType::Tobbel) {
        Owner()->Destroy();
    }
}

void RhinoExclamation::OnFrame() {
    if (Character::ridingAnimal) {
        Owner()->Destroy();
    }
}
