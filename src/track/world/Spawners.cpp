/*
 * Two components fill the scene from templates at creation: one picks at random from a list, the
 * other makes a fixed template at once or after a delay. Each keeps its result in spawnedObject,
 * and an object already held there stops the creation step from making another.
 */
#include "track/world/Spawners.h"

#include "engine/Engine.h"
#include "foundation/core/Helpers.h"

void NestedTemplate::Describe(Schema<NestedTemplate>& schema) {
    schema.Field("randomChoicesToSpawn", &NestedTemplate::randomChoicesToSpawn)
        .Field("spawnedIndex", &NestedTemplate::spawnedIndex)
        .Field("spawnedObject", &NestedTemplate::spawnedObject)
        .Method("SpawnObject", &NestedTemplate::SpawnObject);
}
REGISTER_TYPE(NestedTemplate);

void NestedTemplate::OnCreate() {
    if (!spawnedObject) {
        SpawnObject(true);
    }
}

// Passing false repeats the choice held in spawnedIndex. A null entry in the list is allowed and
// makes nothing.
void NestedTemplate::SpawnObject(bool rerollObject) {
    if (randomChoicesToSpawn.empty()) {
        return;
    }
    if (rerollObject) {
        spawnedIndex = Random::Int(0, Count(randomChoicesToSpawn));
    }
    if (const Ref<Object> chosen = At(randomChoicesToSpawn, spawnedIndex)) {
        spawnedObject = Instantiate(chosen, Owner());
    }
}

void SpawnObjectOnCreate::Describe(Schema<SpawnObjectOnCreate>& schema) {
    schema.Field("objectTemplate", &SpawnObjectOnCreate::objectTemplate)
        .Field("parent", &SpawnObjectOnCreate::parent)
        .Field("delay", &SpawnObjectOnCreate::delay)
        .Field("spawnedObject", &SpawnObjectOnCreate::spawnedObject)
        .Field("useParentLayer", &SpawnObjectOnCreate::useParentLayer)
        .Method("Spawn", &SpawnObjectOnCreate::Spawn);
}
REGISTER_TYPE(SpawnObjectOnCreate);

void SpawnObjectOnCreate::OnCreate() {
    if (delay <= 0) {
        Spawn();
    } else {
        After(Seconds(delay), [this] { Spawn(); });
    }
}

Ref<Object> SpawnObjectOnCreate::Spawn() {
    // Whoever asks first gets the object made; a delayed call that comes after an earlier request
    // then does nothing.
    if (spawnedObject) {
        return {};
    }
    spawnedObject = Instantiate(objectTemplate, parent);
    if (useParentLayer) {
        Helpers::SetLayerRecursively(*spawnedObject, parent->layer);
    }
    return spawnedObject;
}
