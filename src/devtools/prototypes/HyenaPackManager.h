#pragma once

#include <vector>

#include "devtools/prototypes/HyenaSpawner.h"
#include "engine/scene/Component.h"

class Hyena;
class HyenaProcSet;

/// Sends the waiting hyenas after the runner, one set of orders after another, round and round.
class HyenaPackManager final : public Component {
public:
    static void Describe(Schema<HyenaPackManager>& schema);

    void Proc_Hyenas();
    void SpawnNewHyena() {}
    /// The hyena now waiting in that lane.
    void Register(HyenaSpawner::SpawnLocation lane, Ref<Hyena> hyena);

    Ref<Hyena> Left_Hyena, Middle_Hyena, Right_Hyena;

private:
    void OnStart() override { Timer_Until_Proc = Time_Until_Proc; }
    void OnFrame() override;

    float Time_Until_Proc = 3;  ///< Seconds before the first set.
    float Timer_Until_Proc = 3;
    int CurrentProcIndex = 0;
    std::vector<Ref<HyenaProcSet>> MyProcSets;
};
