/*
 * Refills one lane: while Loaded is false, OnFrame counts down and Load then creates a hyena,
 * links it to this spawner and registers it with the pack. Hyena::EndCharge clears Loaded again,
 * which closes the loop.
 */
#include "devtools/prototypes/HyenaSpawner.h"

#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/HyenaPackManager.h"
#include "devtools/prototypes/StampedeScalar.h"
#include "engine/Engine.h"

void HyenaSpawner::Describe(Schema<HyenaSpawner>& schema) {
    schema.Field("mySpawnLocation", &HyenaSpawner::mySpawnLocation)
        .Field("Loaded", &HyenaSpawner::Loaded)
        .Field("HyenaPrefab", &HyenaSpawner::HyenaPrefab)
        .Field("packManager", &HyenaSpawner::packManager)
        .Field("time_UntilReload", &HyenaSpawner::time_UntilReload)
        .Field("timer_UntilReload", &HyenaSpawner::timer_UntilReload)
        .Method("Load", &HyenaSpawner::Load)
        .Method("Release", &HyenaSpawner::Release);
}
REGISTER_TYPE(HyenaSpawner);

void HyenaSpawner::OnFrame() {
    if (Loaded) {
        return;
    }
    timer_UntilReload -= StampedeScalar::Delta();
    if (timer_UntilReload < 0) {
        Load();
    }
}

void HyenaSpawner::Load() {
    const Ref<Hyena> hyena = Instantiate(HyenaPrefab, Owner()->Position(), Quat(), Owner());
    // Without this link the hyena could not report that it has left, and its departure would not
    // start the next countdown.
    hyena->mySpawner = this;
    Loaded = true;
    // Wound up now for the next gap, since the timer stands still while a hyena waits.
    timer_UntilReload = time_UntilReload;
    packManager->Register(mySpawnLocation, hyena);
}
