/*
 * Runs the stampede as a cloud that trails the runner and a pool of animals released from behind
 * it. Activation by the parent first enables the object, which wakes the cloud and intro animals,
 * and then calls Init, which places them. Each frame recomputes the waypoint rows from the
 * runner's previous node, and NewAnimal uses those rows as starting points. Ending only sets a
 * time; the frame that passes it puts the pooled animals away and switches the stampede off.
 */
#include "hazards/setpieces/Stampede.h"

#include "engine/Engine.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/setpieces/StampedeEnemy.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/publishing/PublishingServices.h"
#include "track/lanegraph/Waypoint.h"

namespace {

constexpr int nodesBehindCloud = 2;

/// As far back as the lane goes.
Ref<Waypoint> Behind(Ref<Waypoint> node, int distance) {
    // Stops early where the lane has no node further back, so a short lane yields its first node
    // rather than null.
    for (int i = 0; i < distance && node->nodeBackward; ++i) {
        node = node->nodeBackward;
    }
    return node;
}

}  // namespace

void Stampede::Describe(Schema<Stampede>& schema) {
    schema.Field("maxNodesFromPlayer", &Stampede::maxNodesFromPlayer)
        .Field("deactivationDelay", &Stampede::deactivationDelay)
        .Field("specialistWaitTime", &Stampede::specialistWaitTime)
        .Field("animalTemplates", &Stampede::animalTemplates)
        .Field("cloudTemplate", &Stampede::cloudTemplate)
        .Field("animalPoolObj", &Stampede::animalPoolObj)
        .Field("hyenaParentObj", &Stampede::hyenaParentObj)
        .Field("defaultPoolSize", &Stampede::defaultPoolSize)
        .Field("introAnimTemplateIndices", &Stampede::introAnimTemplateIndices);
}

REGISTER_TYPE(Stampede);

void Stampede::OnCreate() {
    parent = Owner()->Parent();
    // Intro animals stay out of animalPool, so neither TakeAnimal nor RemoveAnimals touches them.
    for (const int index : introAnimTemplateIndices) {
        introAnimAnimals.push_back(Instantiate(At(animalTemplates, index), animalPoolObj)->Get<StampedeEnemy>());
    }
    // One animal of each template is made per round: three rounds of five templates give a pool of
    // 15.
    for (int round = 0; round < defaultPoolSize; ++round) {
        for (const Ref<Object> animalTemplate : animalTemplates) {
            AddAnimal(animalTemplate);
        }
    }
    Breadcrumb("[QD] Stampede -> Creating cloud...");
    stampedeCloud = Instantiate(cloudTemplate, hyenaParentObj)->Get<StampedeEnemy>();
    Breadcrumb("[QD] Stampede -> Creating cloud - done");
    stampedeCloud->Owner()->SetActive(false);
    instance = this;
}

Ref<StampedeEnemy> Stampede::AddAnimal(Ref<Object> animalTemplate) {
    const Ref<Object> animal = Instantiate(animalTemplate, animalPoolObj);
    // The obstacle is initialised while the new animal is still active, before it goes to rest in
    // the pool.
    animal->Get<Obstacle>()->Initialise();
    animal->SetActive(false);
    return animalPool.emplace_back(animal->Get<StampedeEnemy>());
}

void Stampede::OnEnable() {
    // Init detaches the stampede from its parent, so enabling it again first returns it to the
    // parent noted on creation.
    Owner()->SetParent(parent);
    for (const Ref<StampedeEnemy> animal : introAnimAnimals) {
        animal->Owner()->SetActive(true);
    }
    stampedeCloud->Owner()->SetActive(true);
}

void Stampede::Init() {
    // A stampede that is already running must not have its lanes, end time and cloud reset by a
    // second activation.
    if (GameLogic::instance->currentGameMode == MinigameType::StampedeEscape) {
        return;
    }
    GameLogic::instance->currentGameMode = MinigameType::StampedeEscape;
    specialistInLane.fill(false);
    endTime.reset();
    // The rows must be current before anything is placed, since the cloud and intro animals start
    // from chargeWaypoint.
    UpdateRows();
    for (const Ref<StampedeEnemy> animal : introAnimAnimals) {
        animal->Init(Lane::Centre, this, chargeWaypoint->nodeForward, true);
    }
    stampedeCloud->Init(Lane::Centre, this, chargeWaypoint, false);
    Owner()->SetParent({});
}

void Stampede::OnFrame() {
    UpdateRows();
    if (endTime && Time::Now() > *endTime) {
        RemoveAnimals();
        Owner()->SetActive(false);
    }
}

Stampede::Row Stampede::GetWaypointRow(Ref<Waypoint> basePoint) {
    Ref<Waypoint> centre = basePoint;
    // Exactly one neighbour means a side lane, whose neighbour is the centre. A node with both
    // neighbours, or with none, is taken as the centre itself. For a left node that has only
    // nodeRight, the row is built around that right neighbour. Side entries may be null, so users
    // of a row have to check them.
    if (!basePoint->nodeLeft != !basePoint->nodeRight) {
        centre = basePoint->nodeLeft ? basePoint->nodeLeft : basePoint->nodeRight;
    }
    return {centre, centre->nodeLeft, centre->nodeRight};
}

void Stampede::UpdateRows() {
    const Ref<Character> runner = Character::playerInstance;
    // Without a runner or a previous node, the rows of the last good frame stay in use.
    if (!runner || !runner->previousNode) {
        Log::Error("Character: Invalid player previous node");
        return;
    }
    playerWaypointRow = GetWaypointRow(runner->previousNode);
    // With maxNodesFromPlayer at 5, the cloud runs five nodes behind the runner and animals set
    // off seven behind.
    chargeWaypoint = Behind(At(playerWaypointRow, Lane::Centre), maxNodesFromPlayer);
    stampedeSubWaypoints = GetWaypointRow(Behind(chargeWaypoint, nodesBehindCloud));
}

void Stampede::EndStampede() {
    endTime = Time::Now() + deactivationDelay;
}

void Stampede::ResetOnRespawn() {
    UpdateRows();
    RemoveAnimals();
    // Specialists put away before they run on never release their lanes themselves, so the lanes
    // are cleared here.
    specialistInLane.fill(false);
    stampedeCloud->Init(Lane::Centre, this, chargeWaypoint, false);
}

void Stampede::RemoveAnimals() {
    for (const Ref<StampedeEnemy> animal : animalPool) {
        if (animal && animal->Owner()->Active()) {
            animal->DisableEnemy();
        }
    }
}

Ref<StampedeEnemy> Stampede::TakeAnimal(StampedeEnemy::StampedeEnemyType type) {
    // A type without a template falls back to the first one: with four templates, type 4 becomes
    // type 0.
    if (ToInt(type) < 0 || ToInt(type) >= Count(animalTemplates)) {
        type = {};
    }
    for (const Ref<StampedeEnemy> animal : animalPool) {
        // The match is on the animal's own type, so the template at each index must carry the type
        // of that index, or resting animals are not found again.
        if (animal && !animal->Owner()->Active() && animal->type == type) {
            return animal;
        }
    }
    // The pool grows when no animal of this type is resting, so a release is not dropped for want
    // of one.
    return AddAnimal(At(animalTemplates, type));
}

void Stampede::NewAnimal(Lane lane, StampedeEnemy::StampedeEnemyType type, float speed) {
    const Ref<StampedeEnemy> animal = TakeAnimal(type);
    animal->Owner()->SetActive(true);
    // Init clears the charge state, so it has to come before TriggerBehaviour, which fills that
    // state in.
    animal->Init(lane, this, At(stampedeSubWaypoints, lane), false);
    animal->TriggerBehaviour(0, speed, ChargeBehaviour::Charge);
}

void StampedeParent::Describe(Schema<StampedeParent>& schema) {
    schema.Field("stampedeTemplate", &StampedeParent::stampedeTemplate);
}

REGISTER_TYPE(StampedeParent);

void StampedeParent::OnCreate() {
    stampede = Instantiate(stampedeTemplate, Owner());
    stampede->Owner()->SetActive(false);
}

void StampedeParent::ActivateStampede() {
    // Enabling must come first, because OnEnable attaches the stampede to its parent and Init
    // detaches it again for the run.
    stampede->Owner()->SetActive(true);
    stampede->Init();
}
