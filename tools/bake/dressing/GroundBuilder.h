#pragma once

#include <span>

#include "bake/dressing/Terrain.h"
#include "engine/core/Random.h"

/// Makes the meshes of a stretch of a kit: its land, lanes, pits and water.
class GroundBuilder {
public:
    GroundBuilder(const Terrain& terrain, RandomStream& random)
        : terrain(terrain), layout(terrain.layout), random(random) {}

    void AddRow(int newRow);

    MeshData ground;
    MeshData water;

private:
    struct Corner {
        Vec3 position;
        Color colour;
    };

    void AddLand(int side);
    /// Each place is a column and a node.
    void AddLandFace(int side, const std::array<IVec2, 3>& gridPlaces);
    void AddBelowLanes();
    void AddIsland();
    void AddLane(int lane);
    void AddStone(int lane, Vec2 low, Vec2 high, const Dressing::Paving& paving);
    /// Lifts a stone's outline, and adds the sides below it.
    void Raise(std::vector<Corner>& outline, float height);
    void AddPit(int lane, bool inDeck, bool inTrench);
    void AddBrink(int lane);
    void AddTrench(int side);
    void AddWall(Vec3 from, Vec3 to, Vec3 facing, float bottom);
    /// Only where the land lies below it, unless `everywhere`.
    void AddWater(float level, bool everywhere);
    static Vec2 WaterUv(Vec2 place);

    /// `across` is in units from the lane's middle, and `along` a share of the row.
    Vec3 OnLane(int lane, float across, float along, float lift = 0) const;
    Vec3 Outwards() const { return layout.Normal(row); }
    /// A convex outline in either direction; it ends up facing the side that `facing` points to.
    void AddFace(MeshData& mesh, std::span<const Corner> corners, Vec3 facing) const;

    const Terrain& terrain;
    const KitLayout& layout;
    RandomStream& random;
    int row = 0;
};
