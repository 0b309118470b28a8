#pragma once

#include "engine/scene/Component.h"

class Hyena;
class HyenaPackManager;

/// Keeps a hyena waiting in one lane, and puts a new one there a while after the last has gone.
class HyenaSpawner final : public Component {
public:
    NESTED_ENUM(SpawnLocation, Left, Middle, Right);

    static void Describe(Schema<HyenaSpawner>& schema);

    void Load();
    void Release() { Loaded = false; }

    bool Loaded = true;  ///< A hyena waits here. While not, the spawner counts down to the next.

private:
    void OnStart() override { timer_UntilReload = time_UntilReload; }
    void OnFrame() override;

    SpawnLocation mySpawnLocation = SpawnLocation::Left;
    Ref<Hyena> HyenaPrefab;
    Ref<HyenaPackManager> packManager;
    float time_UntilReload = 1;  ///< Seconds.
    float timer_UntilReload = 1;
};
