#pragma once

#include "bake/dressing/Dressing.h"
#include "bake/track/KitLayout.h"

/// The land on both sides of one kit: a grid with a line of points at each lane node. Sides are -1 and 1.
/// Its first and last lines depend only on what the track is there (ground, river or cliff), so any two kits join.
class Terrain {
public:
    static constexpr int columnCount = Dressing::columns.size();

    Terrain(const KitLayout& layout, const Dressing& dressing, const Dressing::Theme& theme);

    /// How much of the kit's theme there is at a node, from 0 to 1; the rest is the area's base.
    float ThemeShare(int node) const;
    const Dressing::Theme& ThemeOfRow(int row) const;
    bool AllLanesAre(KitLayout::Surface surface, int row) const;

    /// How far the outer edge of the lanes is from the kit's middle line.
    float EdgeX(int side, float row) const;
    /// A point of the lanes' bed, or of the wall that is climbed.
    Vec3 BedPoint(float x, float row, float lift = 0) const;
    Vec3 GridPoint(int side, int column, int node) const;
    /// The point of the land at that distance from the lanes' edge.
    Vec3 LandPoint(int side, float out, float row) const;
    int RowAt(float row) const { return Clamp(FloorToInt(row), 0, layout.rows - 1); }

    const KitLayout& layout;
    const Dressing& dressing;
    const Dressing::Theme& theme;

private:
    /// How many of the two rows that meet at a node are of that surface.
    int RowsBeside(int node, KitLayout::Surface surface) const;
    Vec3 MakeGridPoint(int side, int column, int node) const;

    std::vector<Vec3> grid;
};
