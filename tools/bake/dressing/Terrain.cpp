/*
 * Shapes the land beside a kit's lanes as a grid of points, computed once in the constructor and
 * read afterwards through GridPoint and LandPoint. MakeGridPoint stands each point on BedPoint and
 * adds heights blended from the base and the theme by ThemeShare. The surfaces of the rows beside
 * a node decide whether height goes up, as on ground, or out of a wall, as on a cliff.
 */
#include "bake/dressing/Terrain.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

using Surface = KitLayout::Surface;

/// Rows over which a theme takes over from the base.
constexpr float blendRows = 3;

bool HasSpanOf(const KitLayout& layout, Surface surface) {
    return std::ranges::find(layout.spans, surface, &KitLayout::Span::surface) != layout.spans.end();
}

}  // namespace

// Keeps references, so all three arguments must outlive the terrain. Points are stored by node,
// then side, then column, and GridPoint counts on that order.
Terrain::Terrain(const KitLayout& layout, const Dressing& dressing, const Dressing::Theme& theme)
    : layout(layout), dressing(dressing), theme(theme) {
    for (int node = 0; node <= layout.rows; ++node) {
        for (const int side : {-1, 1}) {
            for (int column = 0; column < columnCount; ++column) {
                grid.push_back(MakeGridPoint(side, column, node));
            }
        }
    }
}

bool Terrain::AllLanesAre(Surface surface, int row) const {
    return std::ranges::all_of(std::array{-1, 0, 1}, [&](int lane) { return layout.SurfaceAt(lane, row) == surface; });
}

// An end node has one row, which is counted twice, so the result there is 0 or 2.
int Terrain::RowsBeside(int node, Surface surface) const {
    return AllLanesAre(surface, std::max(node - 1, 0)) + AllLanesAre(surface, std::min(node, layout.rows - 1));
}

// Water decides before cliff, and both switch without a blend. Other kits go by the distance to
// the nearer end: nodes 0 to 3 get 0, 1/3, 2/3 and 1, or with an abrupt theme 0, 0, 1 and 1, if
// the kit is long enough.
float Terrain::ThemeShare(int node) const {
    if (HasSpanOf(layout, Surface::Water)) {
        return RowsBeside(node, Surface::Water) == 2 ? 1 : 0;
    }
    if (HasSpanOf(layout, Surface::Cliff)) {
        return RowsBeside(node, Surface::Cliff) == 2 ? 1 : 0;
    }
    const auto fromEnd = static_cast<float>(std::min(node, layout.rows - node));
    return Clamp01(theme.abrupt ? fromEnd - 1 : fromEnd / blendRows);
}

// A row takes the theme as soon as either of its two nodes has a share of it.
const Dressing::Theme& Terrain::ThemeOfRow(int row) const {
    return ThemeShare(row) + ThemeShare(row + 1) > 0 ? theme : dressing.base;
}

float Terrain::EdgeX(int side, float row) const {
    return layout.Centre(row).x + layout.LaneOffset(side, row) + static_cast<float>(side) * KitLayout::laneWidth / 2;
}

// On ground `lift` raises the point; between two cliff rows it brings the point out of the wall
// along z instead. A node where cliff meets other ground gets both. Rows beyond the kit's ends
// extend the nearest row in a straight line.
Vec3 Terrain::BedPoint(float x, float row, float lift) const {
    const auto atNode = [&](int node) {
        const int cliffs = RowsBeside(node, Surface::Cliff);
        const Vec3 centre = layout.Centre(static_cast<float>(node));
        return Vec3(x, centre.y + (cliffs < 2 ? lift : 0), centre.z + (cliffs > 0 ? KitLayout::cliffInset - lift : 0));
    };
    const int node = RowAt(row);
    return LerpUnclamped(atNode(node), atNode(node + 1), row - static_cast<float>(node));
}

Vec3 Terrain::MakeGridPoint(int side, int column, int node) const {
    constexpr float roughnessPerUnit = 0.09f, mostRoughness = 2.6f;
    const bool atEnd = node == 0 || node == layout.rows;
    // End nodes leave out the kit's name and count as node 0, so that they draw the same numbers
    // in every kit and the seams match.
    RandomStream random(HashText(fmt::format("{} {} {} {}", atEnd ? "" : layout.name, atEnd ? 0 : node, side, column)));

    const float out = Dressing::columns[column];
    const float share = ThemeShare(node);
    const float rough = Lerp(dressing.base.rough, theme.rough, share);
    // Grows with the distance from the lanes: at 10 units out it is up to 0.9 times the roughness,
    // and from about 29 on up to 2.6 times.
    const float bump = random.Float(-1, 1) * rough * std::min(out * roughnessPerUnit, mostRoughness);
    const float baseHeight = dressing.base.heights[side > 0][column] + bump;
    const float themeHeight = theme.heights[side > 0][column] + bump;

    const float spacing = column == 0 ? 0 : out - Dressing::columns[column - 1];
    const float x = EdgeX(side, static_cast<float>(node)) +
                    static_cast<float>(side) * (out + random.Float(-0.3f, 0.3f) * spacing * std::min(rough, 1.0f));
    // Lines stay straight at the joins, close to the lanes, beside gaps and where the base rules
    // alone. Elsewhere a point moves at most a quarter of a row, so neighbouring lines stay half a
    // row apart.
    const bool mustBeStraight = atEnd || column < 2 || RowsBeside(node, Surface::Gap) > 0 || share == 0;
    const float shift = mustBeStraight ? 0 : random.Float(-0.25f, 0.25f) * std::min(rough, 1.0f);
    const int cliffs = RowsBeside(node, Surface::Cliff);
    const Vec3 onBed = BedPoint(x, static_cast<float>(node) + shift);
    return onBed + Axis::up * (cliffs == 2 ? 0 : Lerp(baseHeight, themeHeight, share)) +
           Axis::back * (cliffs == 0 ? 0 : themeHeight);
}

Vec3 Terrain::GridPoint(int side, int column, int node) const {
    return grid[(2 * node + (side > 0)) * columnCount + column];
}

Vec3 Terrain::LandPoint(int side, float out, float row) const {
    const auto next = std::ranges::upper_bound(Dressing::columns, out);
    // Stops one short of the last column, as the cell needs a column on its far side.
    const int column = Clamp(static_cast<int>(next - Dressing::columns.begin()) - 1, 0, columnCount - 2);
    const int node = RowAt(row);
    const float across = InverseLerp(Dressing::columns[column], Dressing::columns[column + 1], out);
    const float along = row - static_cast<float>(node);

    // On the very triangle that is drawn: each cell is cut from its first corner to the opposite one.
    const Vec3 first = GridPoint(side, column, node);
    const Vec3 opposite = GridPoint(side, column + 1, node + 1);
    const Vec3 third = across > along ? GridPoint(side, column + 1, node) : GridPoint(side, column, node + 1);
    // With 0.75 across and 0.25 along, this weighs the first corner 0.25, the third 0.5 and the
    // opposite one 0.25.
    return first + (third - first) * std::max(across, along) + (opposite - third) * std::min(across, along);
}
