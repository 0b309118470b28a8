/*
 * Gives a pack its orders on a countdown that runs on stampede time. When it passes zero,
 * Proc_Hyenas runs the set at CurrentProcIndex, and that set reads the three lane fields to find
 * its hyenas. HyenaSpawner keeps those fields current through Register.
 */
#include "devtools/prototypes/HyenaPackManager.h"

#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/HyenaProcSet.h"
#include "devtools/prototypes/StampedeScalar.h"
#include "engine/Engine.h"

void HyenaPackManager::Describe(Schema<HyenaPackManager>& schema) {
    schema.Field("Left_Hyena", &HyenaPackManager::Left_Hyena)
        .Field("Middle_Hyena", &HyenaPackManager::Middle_Hyena)
        .Field("Right_Hyena", &HyenaPackManager::Right_Hyena)
        .Field("Time_Until_Proc", &HyenaPackManager::Time_Until_Proc)
        .Field("Timer_Until_Proc", &HyenaPackManager::Timer_Until_Proc)
        .Field("CurrentProcIndex", &HyenaPackManager::CurrentProcIndex)
        .Field("MyProcSets", &HyenaPackManager::MyProcSets)
        .Method("Proc_Hyenas", &HyenaPackManager::Proc_Hyenas)
        .Method("SpawnNewHyena", &HyenaPackManager::SpawnNewHyena);
}
REGISTER_TYPE(HyenaPackManager);

void HyenaPackManager::OnFrame() {
    Timer_Until_Proc -= StampedeScalar::Delta();
    if (Timer_Until_Proc < 0) {
        Proc_Hyenas();
    }
}

// With no orders to give, the pack only waits.
void HyenaPackManager::Proc_Hyenas() {
    // Leaving here also keeps the modulus below from dividing by zero.
    if (MyProcSets.empty()) {
        Timer_Until_Proc = Time_Until_Proc;
        return;
    }
    const HyenaProcSet& set = *At(MyProcSets, CurrentProcIndex);
    set.Proc_This_Set();
    // The set just sent chooses the wait after it. Time_Until_Proc counts only for the first set
    // and for an empty list.
    Timer_Until_Proc = set.delayUntilNextProc;
    // Three sets run as 0, 1, 2 and then 0 again.
    CurrentProcIndex = (CurrentProcIndex + 1) % Count(MyProcSets);
}

// The newcomer replaces whatever the lane held, so orders no longer reach the hyena that ran off.
void HyenaPackManager::Register(HyenaSpawner::SpawnLocation lane, Ref<Hyena> hyena) {
    switch (lane) {
        case HyenaSpawner::SpawnLocation::Left: Left_Hyena = hyena; break;
        case HyenaSpawner::SpawnLocation::Middle: Middle_Hyena = hyena; break;
        case HyenaSpawner::SpawnLocation::Right: Right_Hyena = hyena; break;
    }
}
