#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Makes one of several templates as its child.
class NestedTemplate final : public Component {
public:
    static void Describe(Schema<NestedTemplate>& schema);

    void SpawnObject(bool rerollObject);

    Ref<Object> spawnedObject;

private:
    void OnCreate() override;

    std::vector<Ref<Object>> randomChoicesToSpawn;
    int spawnedIndex = 0;
};

/// Makes a template once, at its creation or after a delay.
class SpawnObjectOnCreate final : public Component {
public:
    static void Describe(Schema<SpawnObjectOnCreate>& schema);

    /// Absent when the object has been made already.
    Ref<Object> Spawn();
    Ref<Object> GetSpawnedObjectOrSpawnIfNotYetSpawned() { return spawnedObject ? spawnedObject : Spawn(); }

    Ref<Object> spawnedObject;

private:
    void OnCreate() override;

    Ref<Object> objectTemplate;
    Ref<Object> parent;
    float delay = -1;
    bool useParentLayer = false;
};
