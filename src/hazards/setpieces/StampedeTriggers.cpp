/*
 * Places the events of a stampede along the track: releasing animals, ending the chase, removing
 * chargers and bending the route. The release trigger compares the runner's position each frame,
 * while the others react to colliders. Those tell stampede members by tag: one tag before a charge
 * and the obstacle tag during it.
 */
#include "hazards/setpieces/StampedeTriggers.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"
#include "hazards/setpieces/Stampede.h"
#include "hazards/setpieces/StampedeEnemy.h"
#include "runner/character/Character.h"
#include "track/lanegraph/Waypoint.h"

namespace {

// Must match the tag that StampedeEnemy::Init sets, or the end trigger and the junction do not
// react.
constexpr std::string_view stampedeTag = "Stampede";

// The tag is tested first, so an animal still giving its warning yields null.
Ref<StampedeEnemy> ChargingAnimal(const Collider& collider) {
    return collider.HasTag(Global::obstacleTag) ? collider.Get<StampedeEnemy>() : nullptr;
}

}  // namespace

void StampedeAttackTrigger::Describe(Schema<StampedeAttackTrigger>& schema) {
    schema.Field("enemyType", &StampedeAttackTrigger::enemyType)
        .Field("lane", &StampedeAttackTrigger::lane)
        .Field("speed", &StampedeAttackTrigger::speed);
}

REGISTER_TYPE(StampedeAttackTrigger);

void StampedeAttackTrigger::Init(Ref<Waypoint> waypoint, float newSpeed) {
    speed = newSpeed;
    // Overrides the lane and speed from the schema but leaves the enemy type as it was set.
    lane = waypoint->LaneInRow();
}

void StampedeAttackTrigger::OnFrame() {
    if (Character::playerInstance->groundPos.z <= Owner()->Position().z) {
        return;
    }
    // Switched off before the other checks, so passing it uses it up even when nothing is
    // released.
    Owner()->SetActive(false);
    Stampede& stampede = *Stampede::instance;
    if (!stampede.IsRunning()) {
        return;
    }
    // A reference into the stampede's array, so the update below is seen by later triggers for the
    // same lane.
    bool& laneIsHeld = At(stampede.specialistInLane, lane);
    if (!laneIsHeld) {
        stampede.NewAnimal(lane, enemyType, speed);
    }
    // The or keeps a held lane held when a different type was turned away; StampedeEnemy::RunOn or
    // a reset frees it.
    laneIsHeld |= enemyType == StampedeEnemy::StampedeEnemyType::Special;
}

REGISTER_TYPE(StampedeEndTrigger);

void StampedeEndTrigger::OnTriggerEnter(Collider& other) {
    // Several members share this tag, and only the first may set the end time, or each later one
    // would push it back.
    if (other.HasTag(stampedeTag) && !triggered) {
        triggered = true;
        other.Owner()->GetInParents<Stampede>()->EndStampede();
    } else if (const Ref<StampedeEnemy> animal = ChargingAnimal(other)) {
        animal->OnReachedStopAttackTrigger();
    }
}

REGISTER_TYPE(StampedeDisableAnimalTrigger);

void StampedeDisableAnimalTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<StampedeEnemy> animal = ChargingAnimal(other)) {
        animal->DisableEnemy();
    }
}

void ForwardSwitchTrigger::Describe(Schema<ForwardSwitchTrigger>& schema) {
    schema.Field("nodes", &ForwardSwitchTrigger::nodes)
        .Field("nodesForwardStright", &ForwardSwitchTrigger::nodesForwardStright)
        .Field("nodesForwardTurn", &ForwardSwitchTrigger::nodesForwardTurn);
}

REGISTER_TYPE(ForwardSwitchTrigger);

void ForwardSwitchTrigger::OnTriggerEnter(Collider& other) {
    constexpr float switchWait = 2;
    // Further members entering during the switch are ignored, so only one timer runs at a time.
    if (other.HasTag(stampedeTag) && !switched) {
        Switch(true);
        After(Seconds(switchWait), [this] { Switch(false); });
    }
}

// The kit may be put away in mid-switch, and must not come back with its lanes turned.
void ForwardSwitchTrigger::OnDisable() {
    if (switched) {
        Switch(false);
    }
}

void ForwardSwitchTrigger::Switch(bool turn) {
    switched = turn;
    for (int i = 0; i < Count(nodes); ++i) {
        // The lists pair up by index, so both need an entry for each node.
        nodes[i]->nodeForward = At(turn ? nodesForwardTurn : nodesForwardStright, i);
    }
}
