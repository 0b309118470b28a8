#pragma once

#include "bake/dressing/ShadeMap.h"
#include "bake/dressing/Terrain.h"
#include "engine/core/Random.h"
#include "engine/render/SceneryRenderer.h"

/// Stands an area's props along one kit, and casts their shadows.
class PropPlacer {
public:
    PropPlacer(const Terrain& terrain, ShadeMap& shade, RandomStream& random)
        : terrain(terrain), layout(terrain.layout), shade(shade), random(random) {}

    void PlaceAll();
    /// Entries for the `batches` of a `Scenery` document.
    Value::List Batches() const;

private:
    struct Batch {
        const Dressing::Prop* prop = nullptr;
        float range = 0;
        std::vector<Scenery::Placement> placements;
    };

    struct Claim {
        Vec3 position;
        float radius;
    };

    void PlaceFixtures(const KitLayout::Span& span);
    void PlaceWarnings(const KitLayout::Span& span);
    /// Calls `place(row)` for each stretch of the kit that the rule's spacing gives.
    template <class Place>
    void ForEachSpot(const Dressing::Rule& rule, Place&& place);
    void Apply(const Dressing::Rule& rule, const Dressing::Theme& owner);
    void PlaceBeside(const Dressing::Rule& rule, int side, float row);
    void Place(const Dressing::Rule& rule, Vec3 position, int side, float row);
    /// How far a prop beside the lanes must move outwards to be out of the runner's and the camera's way.
    float Trespass(const Dressing::Prop& prop, const Scenery::Placement& placement, int side, float row) const;
    Quat Heading(const Dressing::Rule& rule, int side, float row);
    Quat Slope(float row) const;
    void Add(const Dressing::Prop& prop, const Dressing::Rule& rule, const Scenery::Placement& placement, float row);

    const Terrain& terrain;
    const KitLayout& layout;
    ShadeMap& shade;
    RandomStream& random;
    std::map<std::pair<std::string, std::string>, Batch> batches;  ///< By model and material.
    std::vector<Claim> claims;
};
