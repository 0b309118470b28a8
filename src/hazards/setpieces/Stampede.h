#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "hazards/setpieces/StampedeEnemy.h"

class Waypoint;

/// The dust cloud that chases the runner, and the pool of animals that charge out of it.
class Stampede final : public Component {
public:
    using Row = std::array<Ref<Waypoint>, 3>;  ///< By `Lane`.

    static inline Ref<Stampede> instance;

    static void Describe(Schema<Stampede>& schema);

    void Init();
    void ResetOnRespawn();
    void EndStampede();
    void NewAnimal(Lane lane, StampedeEnemy::StampedeEnemyType type, float speed);

    float specialistWaitTime = 0;
    Ref<Object> animalPoolObj;   ///< Holds the animals that rest.
    Ref<Object> hyenaParentObj;  ///< Holds those in play.

    std::array<bool, 3> specialistInLane{};  ///< By `Lane`.
    Row playerWaypointRow;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    static Row GetWaypointRow(Ref<Waypoint> basePoint);
    void UpdateRows();
    Ref<StampedeEnemy> AddAnimal(Ref<Object> animalTemplate);
    Ref<StampedeEnemy> TakeAnimal(StampedeEnemy::StampedeEnemyType type);
    void RemoveAnimals();

    int maxNodesFromPlayer = 0;
    float deactivationDelay = 0;
    std::vector<Ref<Object>> animalTemplates;  ///< By `StampedeEnemyType`.
    Ref<Object> cloudTemplate;
    int defaultPoolSize = 0;
    std::vector<int> introAnimTemplateIndices{0, 1};

    Ref<Object> parent;
    std::vector<Ref<StampedeEnemy>> animalPool;
    std::vector<Ref<StampedeEnemy>> introAnimAnimals;
    Ref<StampedeEnemy> stampedeCloud;
    Ref<Waypoint> chargeWaypoint;  ///< Where the cloud runs.
    Row stampedeSubWaypoints;      ///< Where animals set off, hidden behind the cloud.
    std::optional<float> endTime;
};

/// Holds the stampede in the run scene while none is running.
class StampedeParent final : public Component {
public:
    static void Describe(Schema<StampedeParent>& schema);

    void ActivateStampede();

    Ref<Stampede> stampede;

private:
    void OnCreate() override;

    Ref<Stampede> stampedeTemplate;
};
