/*
 * Builds the ground and water meshes of a kit row by row, from flat polygons with one normal
 * apiece. AddRow stores the row number in `row`, which the other methods read instead of taking it
 * as an argument, then sorts the row into raised deck, trench or ordinary land and picks the parts
 * to add. The parts work out outlines of Corners and hand them to AddFace, where vertices and
 * indices are written. Random numbers come from a stream held by reference, so adding, dropping or
 * reordering draws changes what is built after them.
 */
#include "bake/dressing/GroundBuilder.h"

#include "bake/dressing/ShadeMap.h"

namespace {

using Surface = KitLayout::Surface;

constexpr float halfLane = KitLayout::laneWidth / 2;
// Stones are laid at a lift of 0, so a bed 0.045 lower keeps even flat ones out of its plane,
// where the two would flicker.
constexpr float bedLift = -0.045f;
constexpr float pitDepth = 2.6f;
constexpr float depthShade = 0.3f;
constexpr float deckThickness = 0.45f;

/// Coarser numbers compress far better, and nobody sees the difference.
Vec3 Snapped(Vec3 vector, float steps) {
    // Rounds to the nearest 1 / steps: with 32 steps, 0.1 becomes round(3.2) / 32 = 0.09375.
    return glm::round(vector * steps) / steps;
}

}  // namespace

void GroundBuilder::AddRow(int newRow) {
    row = newRow;
    const Dressing::Theme& theme = terrain.ThemeOfRow(row);
    // One end suffices: the row is raised if, at either of its nodes, the innermost land point on
    // the right lies more than a deck's thickness below the track.
    const bool raised = std::ranges::any_of(std::array{row, row + 1}, [&](int node) {
        return terrain.GridPoint(1, 0, node).y < layout.Centre(static_cast<float>(node)).y - deckThickness;
    });
    // Raised wins over trench, so a bridge with gaps in all lanes keeps its land and gets the face
    // below the lanes.
    const bool trench = !raised && terrain.AllLanesAre(Surface::Gap, row);

    for (const int lane : {-1, 0, 1}) {
        const Surface surface = layout.SurfaceAt(lane, row);
        if (surface == Surface::Gap) {
            AddPit(lane, raised, trench);
        } else if (surface != Surface::Water && surface != Surface::Platform) {
            AddLane(lane);
        }
    }
    AddIsland();
    for (const int side : {-1, 1}) {
        trench ? AddTrench(side) : AddLand(side);
    }
    if (raised) {
        AddBelowLanes();
    }
    if (trench) {
        // The grid points stay at the trench's rim, above this water, so the depth test in
        // AddWater would drop the cells without `everywhere`.
        AddWater(-KitLayout::gapDepth - 0.3f, true);
    } else if (theme.water) {
        AddWater(*theme.water, false);
    }
}

Vec3 GroundBuilder::OnLane(int lane, float across, float along, float lift) const {
    // Centre and lane offset are both taken at this exact point, so lanes follow bends and
    // widening islands within a row. A negative `along` reaches back into the previous row.
    const float at = static_cast<float>(row) + along;
    return terrain.BedPoint(layout.Centre(at).x + layout.LaneOffset(lane, at) + across, at, lift);
}

// Triangulates the outline as a fan around its first corner, which is why it must be convex. The
// summed cross products give a normal that also suits slightly bent outlines.
void GroundBuilder::AddFace(MeshData& mesh, std::span<const Corner> corners, Vec3 facing) const {
    Vec3 area;
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    // An outline without area has no direction to face, so it adds nothing.
    if (Normalised(area) == Vec3()) {
        return;
    }
    // Callers may list corners either way round; a normal pointing away from `facing` is flipped
    // here, and the winding below with it.
    const bool reversed = glm::dot(area, facing) < 0;
    const Vec3 normal = Snapped(Normalised(reversed ? -area : area), 32);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const Vec3 rowStart = layout.Centre(static_cast<float>(row));
    // The corner of the shade map is always clear.
    const float shaded = terrain.AllLanesAre(Surface::Cliff, row) ? 0 : 1;
    for (const Corner& corner : corners) {
        // Distance along the track is the row's start plus the way forward from it.
        // PropPlacer::Add places shadows on the same scale, so the two must change together.
        const float along =
            static_cast<float>(row) * KitLayout::rowLength + glm::dot(corner.position - rowStart, layout.Forward(row));
        const Vec2 place(corner.position.x, along);
        // Water is recognised by the address of the member, so a copy of that mesh would get shade
        // map coordinates.
        const Vec2 uv = &mesh == &water ? WaterUv(place) : ShadeMap::UvOf(place, layout) * shaded;
        mesh.vertices.push_back({Snapped(corner.position, 256), normal, Snapped({uv, 0}, 4096), corner.colour});
    }
    for (uint32_t i = 2; i < corners.size(); ++i) {
        // For i = 2 this gives corners 0, 1, 2, or 0, 2, 1 when reversed.
        mesh.indices.insert(mesh.indices.end(), {first, first + i - !reversed, first + i - reversed});
    }
}

Vec2 GroundBuilder::WaterUv(Vec2 place) {
    // Two rows long, and running towards +z like the river.
    return place / Vec2(7, 2 * KitLayout::rowLength) + 1.0f;
}

void GroundBuilder::AddLand(int side) {
    for (int column = 0; column + 1 < Terrain::columnCount; ++column) {
        const IVec2 first(column, row), opposite(column + 1, row + 1);
        // Both triangles share the diagonal from `first` to `opposite`, so the cell is covered
        // without a hole.
        AddLandFace(side, {first, {column + 1, row}, opposite});
        AddLandFace(side, {first, opposite, {column, row + 1}});
    }
}

void GroundBuilder::AddLandFace(int side, const std::array<IVec2, 3>& gridPlaces) {
    constexpr float steepCosine = 0.72f, facetVariety = 0.035f;
    const bool onCliff = terrain.AllLanesAre(Surface::Cliff, row);
    const float stratumHeight = onCliff ? 8.4f : 2.4f;
    const Dressing::Theme& base = terrain.dressing.base;
    std::array<Corner, 3> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const int column = gridPlaces[i].x, node = gridPlaces[i].y;
        // Runs from 0 beside the track to 1 at the outermost column, and picks the shade within
        // the land colours.
        const float outwards = static_cast<float>(column) / (Terrain::columnCount - 1);
        corners[i] = {
            terrain.GridPoint(side, column, node),
            Lerp(Blended(base.land, outwards), Blended(terrain.theme.land, outwards), terrain.ThemeShare(node))};
    }

    const Vec3 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    // The same grid order winds the other way on the left, so the sign of `side` turns the normal
    // back up.
    const Vec3 normal = Normalised(glm::cross(c - a, b - a)) * static_cast<float>(side);
    const Dressing::Colours& strata = terrain.ThemeOfRow(row).rock;
    // The jitter shifts single facets into a neighbouring band, which frays the borders between
    // strata.
    const float height = (a.y + b.y + c.y) / 3 + random.Float(-0.5f, 0.5f);
    // Bands repeat with height: with three colours and strata of 2.4, a height of 5 gives 2.08 and
    // so the third colour. Taking 0.001 off the count keeps the index below it.
    const Color rock = strata[FloorToInt(Repeat(height / stratumHeight, Count(strata) - 0.001f))];
    // Measured against the row's own normal, so land that merely follows a sloping track is not
    // taken for rock. On a level row the limit is about 44 degrees.
    const bool steep = normal.y < steepCosine * layout.Normal(row).y || onCliff;
    const float brightness = 1 + random.Float(-facetVariety, facetVariety);
    for (Corner& corner : corners) {
        corner.colour = Brightened(steep ? rock : corner.colour, brightness);
    }
    AddFace(ground, corners, normal);
}

void GroundBuilder::AddBelowLanes() {
    const auto corner = [&](int side, int node) -> Corner {
        return {terrain.GridPoint(side, 0, node) + Axis::up * (2 * bedLift), terrain.theme.land.front()};
    };
    AddFace(ground, std::array{corner(-1, row), corner(1, row), corner(1, row + 1), corner(-1, row + 1)}, Axis::up);
}

void GroundBuilder::AddIsland() {
    const Dressing::Colours& land = terrain.ThemeOfRow(row).land;
    const auto ridge = [&](float along) -> Corner {
        // The ridge lies midway between lanes -1 and 0 and rises by 15% of the width, so an island
        // 4 wide is 0.6 high and tapers as it narrows.
        const float width = layout.IslandWidth(static_cast<float>(row) + along);
        return {OnLane(-1, halfLane + width / 2, along, width * 0.15f), Blended(land, 0.25f)};
    };
    if (layout.IslandWidth(static_cast<float>(row) + 0.5f) > 0) {
        for (const auto& [lane, across] : {std::pair(-1, halfLane), std::pair(0, -halfLane)}) {
            const Corner corners[] = {{OnLane(lane, across, 0, bedLift), Blended(land, 0.05f)},
                                      ridge(0),
                                      ridge(1),
                                      {OnLane(lane, across, 1, bedLift), Blended(land, 0.05f)}};
            AddFace(ground, corners, Axis::up);
        }
    }
}

void GroundBuilder::AddLane(int lane) {
    const Dressing::Paving& paving = terrain.ThemeOfRow(row).paving;
    constexpr std::array<float, 6> strips{-1, -0.8f, -0.4f, 0.4f, 0.8f, 1};
    const auto onBed = [&](float strip, float along) -> Corner {
        // The outer edge of an outer lane stays at full height; the other edges drop to the bed.
        const bool outerEdge = strip == static_cast<float>(lane) && lane != 0;
        // Blends from 0 at the lane's edges through 0.5 at the 0.8 strips to 1 in the middle.
        const float inwards = std::abs(strip) == 1 ? 0 : (std::abs(strip) > 0.5f ? 0.5f : 1);
        return {OnLane(lane, strip * halfLane, along, outerEdge ? 0 : bedLift), Blended(paving.bed, inwards)};
    };
    for (size_t i = 0; i + 1 < strips.size(); ++i) {
        const Corner corners[] = {onBed(strips[i], 0), onBed(strips[i + 1], 0), onBed(strips[i + 1], 1),
                                  onBed(strips[i], 1)};
        AddFace(ground, corners, Outwards());
    }

    const float usable = halfLane - paving.margin;
    for (int course = 0; course < paving.along; ++course) {
        float from = -usable;
        for (int stone = 1; stone <= paving.across; ++stone) {
            // Joints move right in even courses and left in odd ones, by 0.1 to 0.3 of a stone, so
            // they do not line up from course to course.
            const float joint = static_cast<float>(stone) + (course % 2 == 0 ? 1 : -1) * random.Float(0.1f, 0.3f);
            const float to = stone == paving.across ? usable : Lerp(-usable, usable, joint / paving.across);
            const float length = KitLayout::rowLength / paving.along;
            if (random.Float() <= paving.chance) {
                AddStone(lane, {from, course * length}, {to, (course + 1) * length}, paving);
            }
            // Moves on even when the stone was left out, so its place stays bare instead of being
            // filled by a wider neighbour.
            from = to;
        }
    }
}

void GroundBuilder::AddStone(int lane, Vec2 low, Vec2 high, const Dressing::Paving& paving) {
    const Vec2 centre = (low + high) / 2.0f;
    // The gap comes off each side, so neighbours stand two gaps apart before the wobble shrinks
    // them further.
    const Vec2 half = ((high - low) / 2.0f - paving.gap) * (1 - random.Float(0, 2 * paving.wobble));
    const Color colour = Brightened(Blended(paving.stones, random.Float()), random.Float(0.98f, 1.02f));
    std::vector<Corner> corners;
    const auto add = [&](Vec2 offset) {
        const Vec2 place = centre + offset + Vec2{random.Float(-1, 1), random.Float(-1, 1)} * paving.wobble * 0.6f;
        corners.push_back(
            {OnLane(lane, place.x, place.y / KitLayout::rowLength), Brightened(colour, offset.y < 0 ? 0.96f : 1.03f)});
    };
    for (const Vec2& way : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const float chip = std::min(half.x, half.y) * paving.round * random.Float(0.6f, 1.4f);
        // Swapping the cut's axis at alternate corners keeps the points in order around the stone.
        // At (-1, -1) the first lies on the near edge and the second on the left one, where (-1,
        // 1) carries on.
        const Vec2 firstCut = way.x == way.y ? Vec2(chip, 0) : Vec2(0, chip);
        add(way * (half - firstCut));
        // Without a chip both points would coincide, so the stone keeps four corners.
        if (chip > 0) {
            add(way * (half - (chip - firstCut)));
        }
    }
    if (paving.relief > 0) {
        Raise(corners, paving.relief * random.Float(0.5f, 1));
    }
    AddFace(ground, corners, Outwards());
}

// On return `outline` holds the top, which the caller still has to add as a face; the original
// outline survives as the foot.
void GroundBuilder::Raise(std::vector<Corner>& outline, float height) {
    constexpr float narrowing = 0.3f;
    const std::vector<Corner> foot = outline;
    Vec3 middle;
    for (const Corner& corner : foot) {
        middle += corner.position / static_cast<float>(foot.size());
    }
    const Quat tilt = AngleAxis(7, random.Direction());
    for (Corner& corner : outline) {
        // The top shrinks to 70% around the middle. That slant also lets AddFace orient the sides
        // by Outwards, to which upright sides would be square.
        corner.position = middle + tilt * (corner.position - middle) * (1 - narrowing) + Outwards() * height;
    }
    for (size_t i = 0; i < foot.size(); ++i) {
        const size_t next = (i + 1) % foot.size();
        AddFace(ground, std::array{foot[i], foot[next], outline[next], outline[i]}, Outwards());
    }
}

void GroundBuilder::AddWall(Vec3 from, Vec3 to, Vec3 facing, float bottom) {
    // A pale lip over darkness is what makes a hole readable from far away.
    constexpr float lipHeight = 0.12f;
    const Color lip = Blended(terrain.ThemeOfRow(row).paving.stones, 1);
    const Color pit = terrain.dressing.pit;
    const Vec3 down = Axis::down * lipHeight;
    const Corner edge[] = {{from, lip}, {to, lip}, {to + down, lip}, {from + down, lip}};
    // The lower edge is capped at the rim's own height, so a `bottom` above the rim cannot pull
    // the wall up past it.
    const Corner face[] = {{from + down, pit},
                           {to + down, pit},
                           {{to.x, std::min(bottom, to.y), to.z}, Brightened(pit, depthShade)},
                           {{from.x, std::min(bottom, from.y), from.z}, Brightened(pit, depthShade)}};
    AddFace(ground, edge, facing);
    AddFace(ground, face, facing);
}

void GroundBuilder::AddPit(int lane, bool inDeck, bool inTrench) {
    const float bottom = OnLane(lane, 0, 0.5f).y - (inDeck ? deckThickness : pitDepth);
    // Marks the near edge of a pit's first row; later rows of the same pit have a gap before them.
    if (layout.SurfaceAt(lane, row - 1) != Surface::Gap) {
        AddBrink(lane);
    }
    const auto corner = [&](int side, float along) { return OnLane(lane, side * halfLane, along); };
    for (const int end : {0, 1}) {
        // End 0 looks at row - 1 and end 1 at row + 1, so pits over several rows have no walls
        // between them.
        if (layout.SurfaceAt(lane, row + 2 * end - 1) != Surface::Gap) {
            AddWall(corner(-1, end), corner(1, end), end == 0 ? Axis::forward : Axis::back, bottom);
        }
    }
    for (const int side : {-1, 1}) {
        // On the outer side there is no neighbouring lane to ask, so deck or trench decides;
        // elsewhere a neighbouring gap merges the two pits.
        const bool open = lane == side ? inDeck || inTrench : layout.SurfaceAt(lane + side, row) == Surface::Gap;
        if (!open) {
            AddWall(corner(side, 0), corner(side, 1), Axis::left * static_cast<float>(side), bottom);
        }
    }
    // A hole in a deck stays open, showing the face from AddBelowLanes.
    if (!inDeck) {
        const auto floor = [&](int side, float along) -> Corner {
            return {corner(side, along) + Axis::down * pitDepth, Brightened(terrain.dressing.pit, depthShade)};
        };
        AddFace(ground, std::array{floor(-1, 0), floor(1, 0), floor(1, 1), floor(-1, 1)}, Axis::up);
    }
}

void GroundBuilder::AddBrink(int lane) {
    // A striped kerb that stands a little proud, so that it shows even at a grazing angle.
    constexpr std::array<Color, 2> stripes{{{1, 0.95f, 0.82f}, {0.94f, 0.31f, 0.18f}}};
    constexpr int stripeCount = 4;
    // The length is a share of a row, whereas height and width are in units.
    constexpr float length = 0.16f, height = 0.14f, width = KitLayout::laneWidth / stripeCount;
    for (int stripe = 0; stripe < stripeCount; ++stripe) {
        const float left = static_cast<float>(stripe) * width - halfLane;
        const Color colour = stripes[stripe % stripes.size()];
        const Corner corners[] = {{OnLane(lane, left, -length), colour},
                                  {OnLane(lane, left + width, -length), colour},
                                  {OnLane(lane, left + width, 0, height), colour},
                                  {OnLane(lane, left, 0, height), colour}};
        AddFace(ground, corners, Axis::up);
    }
}

void GroundBuilder::AddTrench(int side) {
    // One level for the whole row, so the walls at both ends reach down equally far.
    const float bottom = layout.Centre(static_cast<float>(row)).y - pitDepth;
    for (int column = 0; column + 1 < Terrain::columnCount; ++column) {
        for (const int node : {row, row + 1}) {
            AddWall(terrain.GridPoint(side, column, node), terrain.GridPoint(side, column + 1, node),
                    node == row ? Axis::forward : Axis::back, bottom);
        }
    }
}

void GroundBuilder::AddWater(float level, bool everywhere) {
    constexpr float fullDepth = 1.5f, whitePitch = 45, lappingDepth = 0.2f;
    const auto above = [&](int side, int column, int node) {
        const Vec3 land = terrain.GridPoint(side, column, node);
        // The level counts from the track bed at this node, so the water slopes along with the
        // track.
        const Vec3 surface = terrain.BedPoint(land.x, static_cast<float>(node), level);
        const float depth = everywhere ? fullDepth : surface.y - land.y;
        // Steep water whitens: a pitch of 12 gives 0, 28.5 gives 0.5 and 45 gives 1, of which 45%
        // is used.
        const float foam = InverseLerp(12, whitePitch, std::abs(layout.Pitch(node)));
        // The colour share falls from 1 at the shore to 0 at a depth of 1.5. Below a depth of 0.2,
        // which includes points under the land, the water is 70% white.
        const Color colour = Lerp(Blended(terrain.dressing.water, 1 - depth / fullDepth), Color::White(),
                                  std::max(foam * 0.45f, depth < lappingDepth ? 0.7f : 0));
        return std::pair(Corner{surface, colour}, depth);
    };
    const auto addCell = [&](int sideA, int columnA, int sideB, int columnB) {
        const std::array cell{above(sideA, columnA, row), above(sideB, columnB, row), above(sideB, columnB, row + 1),
                              above(sideA, columnA, row + 1)};
        // One wet corner is enough, so the surface runs on into the bank and the land itself cuts
        // the shoreline.
        if (std::ranges::any_of(cell, [](const auto& point) { return point.second > 0; })) {
            AddFace(water, std::array{cell[0].first, cell[1].first, cell[2].first, cell[3].first}, Axis::up);
        }
    };
    // This cell spans the lanes, between the innermost columns of both sides.
    addCell(-1, 0, 1, 0);
    for (const int side : {-1, 1}) {
        for (int column = 0; column + 1 < Terrain::columnCount; ++column) {
            addCell(side, column, side, column + 1);
        }
    }
}
