#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Material;
class Renderer;

/// One obstacle of a layout.
struct OKitPath {
    static void Describe(Schema<OKitPath>& schema);

    int item = 0;  ///< Its place in the obstacle catalogue.
    float height = 0;
    float distanceOffset = 0;
    float xOffset = 0;
    float xRot = 0;
    std::vector<WaypointDirection> pathToReach;  ///< From the kit's start node.
    float itemData = -1;  ///< An approach speed, a jump-out direction or a stampede marker's speed; negative for none.
    std::vector<Lane> laneHitDirections;
    int linkedObstacleIndex = 0;  ///< The item, counted from 1, whose movement starts this one's.
};

/// One pickup of a layout.
struct OKitPickup {
    static void Describe(Schema<OKitPickup>& schema);

    int item = 0;   ///< Its place in the pickup catalogue; negative to skip it.
    Vec3 position;  ///< Relative to the path kit.
};

class OKit;

/// A copy of a layout's obstacles.
struct OKitData {
    static OKitData GetKitData(const OKit& kit);

    std::vector<OKitPath> okitItems;
};

/// A layout of obstacles and pickups for a path kit.
class OKit final : public Component {
public:
    static void Describe(Schema<OKit>& schema);

    void SetKitData(const OKitData& data) { okitItems = data.okitItems; }
    void SetKitData(const OKit& kit) { okitItems = kit.okitItems; }

    int id = 0;
    std::vector<OKitPath> okitItems;
    std::vector<OKitPickup> pickups;
    std::vector<MileStone> objectives;  ///< The missions that it serves.
    KitCharacterExclusivity characterExclusivity = KitCharacterExclusivity::None;
    int complexity = 0;
    bool exclusiveToEnvironments = false;
    std::array<bool, 8> environmentExclusivity{};  ///< By `KitArea`.
};

/// An authoring tile that never reaches the game, and takes its preview along.
class OkitTile final : public Component {
public:
    static void Describe(Schema<OkitTile>& schema);

    void SetMaterial(Ref<Material> material);

private:
    void OnCreate() override { Owner()->Destroy(); }
    void OnDestroy() override;

    Ref<Object> attachedObj;
    Ref<Renderer> renderer;
};

/// An authoring marker that never reaches the game.
class OKitPickupNode final : public Component {
    void OnCreate() override { Owner()->Destroy(); }
};
