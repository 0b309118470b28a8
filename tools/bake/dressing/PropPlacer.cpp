/*
 * Chooses where a kit's props stand, and groups them by model and material for drawing. PlaceAll
 * walks the layout's spans for fixtures and warnings, then spreads the themes' and islands' rules;
 * Place settles scale, turn and tint, and Add files the result in `batches` and casts its shadow.
 * Batches only reads what has been gathered, so it must come after PlaceAll. Space is handed out
 * through `claims` in the order of the rules, so earlier rules win, and the shared random stream
 * makes that order matter as well.
 */
#include "bake/dressing/PropPlacer.h"

namespace {

using Surface = KitLayout::Surface;

constexpr float longestRange = 205;
constexpr float plainFrom = 55;

/// About the distance at which something of that size has sunk behind the world's bend, or become a speck.
float RangeFor(Vec3 size) {
    // A prop 4 high and not much longer gives 40 + 48 * 2 = 136; from a height of about 11.8 the
    // cap applies. A third of the diagonal stands in for height when a prop is long and low.
    return std::min(40 + 48 * std::sqrt(std::max(size.y, glm::length(size) / 3)), longestRange);
}

}  // namespace

void PropPlacer::PlaceAll() {
    for (const KitLayout::Span& span : layout.spans) {
        span.surface == Surface::Gap ? PlaceWarnings(span) : PlaceFixtures(span);
    }
    // The kit's own theme goes first, so its props claim room before those of the base theme.
    for (const Dressing::Theme* owner : {&terrain.theme, &terrain.dressing.base}) {
        for (const Dressing::Rule& rule : owner->rules) {
            Apply(rule, *owner);
        }
    }
    for (const Dressing::Rule& rule : terrain.dressing.islandRules) {
        ForEachSpot(rule, [&](float row) {
            constexpr float narrowest = 2;
            if (const float width = layout.IslandWidth(row); width > narrowest) {
                // Half a lane and half an island to the left of lane 0's middle is the middle of
                // the island.
                Place(rule, layout.LanePoint(0, row) + Axis::left * (KitLayout::laneWidth + width) / 2.0f, 1, row);
            }
        });
    }
}

void PropPlacer::PlaceFixtures(const KitLayout::Span& span) {
    static const std::map<Surface, std::string> roles{
        {Surface::Ramp, "ramp"}, {Surface::Platform, "platform"}, {Surface::Blocked, "block"}};
    if (!roles.contains(span.surface)) {
        return;
    }
    // Each model is one lane wide and one row long, and begins at its origin. A ramp is stretched over its span.
    const int rowsEach = span.surface == Surface::Ramp ? span.toRow - span.fromRow : 1;
    // Lanes include the last one, rows do not. A ramp over rows 4 to 7 is placed once, three rows
    // long, and the step then ends the loop.
    for (int lane = span.fromLane; lane <= span.toLane; ++lane) {
        for (int row = span.fromRow; row < span.toRow; row += rowsEach) {
            const auto at = static_cast<float>(row);
            const Vec3 position = layout.Centre(at) + Axis::right * layout.LaneOffset(lane, at);
            // Mirroring odd rows makes the repetition of one model less obvious.
            const Vec3 scale(row % 2 == 0 ? 1 : -1, 1, rowsEach);
            const Color tint = Brightened(Color::White(), random.Float(0.94f, 1));
            Add(terrain.dressing.Fixture(roles.at(span.surface)), {.range = longestRange},
                {position, Slope(at), scale, tint}, at);
        }
    }
}

void PropPlacer::PlaceWarnings(const KitLayout::Span& span) {
    constexpr float clearance = 0.45f;
    for (const int side : {-1, 1}) {
        // A sign stands beside the track only where the gap reaches that outer lane: a gap in
        // lanes 0 to 1 is marked on the right alone.
        if (span.fromLane <= side && side <= span.toLane) {
            const float row = static_cast<float>(span.fromRow) - 0.1f;
            const Vec3 position = terrain.BedPoint(terrain.EdgeX(side, row) + side * clearance, row);
            Add(terrain.dressing.Fixture("warning"), {}, {position, {}, {side, 1, 1}}, row);
        }
    }
}

template <class Place>
void PropPlacer::ForEachSpot(const Dressing::Rule& rule, Place&& place) {
    const auto rows = static_cast<float>(layout.rows);
    // Rounding fits whole stretches into the kit: 100 units at a spacing of 30 give 3 stretches of
    // 33.3. A spacing longer than the kit still gives one.
    const int stretches = std::max(RoundToInt(rows * KitLayout::rowLength / rule.every), 1);
    for (int stretch = 0; stretch < stretches; ++stretch) {
        // Even rules use the same offset in each stretch and so stay equally spaced; the others
        // land anywhere but close to a stretch's ends.
        const float within = rule.even ? rule.start : random.Float(0.05f, 0.95f);
        if (random.Float() <= rule.chance) {
            place(rows * (static_cast<float>(stretch) + within) / static_cast<float>(stretches));
        }
    }
}

void PropPlacer::Apply(const Dressing::Rule& rule, const Dressing::Theme& owner) {
    // Compares addresses, so `owner` must be the very object that ThemeOfRow refers to, not a
    // copy.
    const auto applies = [&](float row) { return &terrain.ThemeOfRow(terrain.RowAt(row)) == &owner; };
    if (!rule.out) {
        ForEachSpot(rule, [&](float row) {
            // Where an island parts the lanes, the centre is not track, so props across it are
            // left out.
            if (applies(row) && layout.IslandWidth(row) == 0) {
                Place(rule, terrain.BedPoint(layout.Centre(row).x, row, rule.level.value_or(0)), 1, row);
            }
        });
        return;
    }
    for (const int side : {-1, 1}) {
        ForEachSpot(rule, [&](float row) {
            // A rule's side of 0 passes for both sides, while 1 or -1 keeps to that one.
            if (applies(row) && rule.side != -side) {
                PlaceBeside(rule, side, row);
            }
        });
    }
}

void PropPlacer::PlaceBeside(const Dressing::Rule& rule, int side, float row) {
    const float out = random.Float(rule.out->x, rule.out->y);
    const Vec3 onBed = terrain.BedPoint(terrain.EdgeX(side, row) + static_cast<float>(side) * out, row);
    // A fixed level counts from the bed and skips the tests for land, water and trench below.
    if (rule.level) {
        Place(rule, onBed + Axis::up * *rule.level, side, row);
        return;
    }

    const Vec3 onLand = terrain.LandPoint(side, out, row);
    const std::optional<float> water = terrain.ThemeOfRow(terrain.RowAt(row)).water;
    const bool submerged = water && onLand.y < onBed.y + *water;
    // Turns the prop's room into rows, so that a trench is also noticed just before and behind the
    // spot.
    const float reach = rule.room / KitLayout::rowLength;
    const bool overTrench = terrain.AllLanesAre(Surface::Gap, terrain.RowAt(row - reach)) ||
                            terrain.AllLanesAre(Surface::Gap, terrain.RowAt(row)) ||
                            terrain.AllLanesAre(Surface::Gap, terrain.RowAt(row + reach));
    // Floating props need water under them and the others need dry land; a spot of the wrong kind
    // is dropped, not moved.
    if (submerged == rule.afloat && !overTrench) {
        const Vec3 position = submerged ? onBed + Axis::up * *water : onLand;
        // What stands in a row along the track keeps its line, whatever the terrain's grid does.
        Place(rule, rule.even ? Vec3(onBed.x, position.y, onBed.z) : position, side, row);
    }
}

void PropPlacer::Place(const Dressing::Rule& rule, Vec3 position, int side, float row) {
    const float scale = random.Float(rule.scale.x, rule.scale.y);
    const float radius = rule.room * scale;
    const auto overlaps = [&](const Claim& claim) {
        return glm::distance(claim.position, position) < claim.radius + radius;
    };
    // Even rules ignore earlier claims, since a missing piece would break their line, yet they
    // still claim room against later props.
    if (!rule.even && std::ranges::any_of(claims, overlaps)) {
        return;
    }
    if (radius > 0) {
        claims.push_back({position, radius});
    }
    const bool mirrored = rule.facing == Dressing::Facing::Along && side < 0;
    // The rule must list at least one prop.
    const Dressing::Prop& prop = *rule.props[random.Int(0, Count(rule.props))];
    const Quat rotation = Heading(rule, side, row);
    const Color tint = Brightened(Blended(rule.tints, random.Float()), random.Float(0.92f, 1));
    Scenery::Placement placement{position + Axis::down * rule.sink * scale, rotation,
                                 Vec3(mirrored ? -1 : 1, 1, 1) * scale, tint};
    if (rule.out) {
        placement.position.x += static_cast<float>(side) * Trespass(prop, placement, side, row);
    }
    Add(prop, rule, placement, row);
}

// Returns the largest intrusion past the lane's edge, less the allowance, and 0 if nothing
// intrudes. With the right edge at x = 5, a vertex at x = 4 gives 1 - 0.4 = 0.6.
float PropPlacer::Trespass(const Dressing::Prop& prop, const Scenery::Placement& placement, int side, float row) const {
    // Plants may brush the outer lane, and overhang it above the camera.
    constexpr float allowance = 0.4f, ankle = 0.9f, headroom = 8.2f;
    const Mat4 matrix = ComposeMatrix(placement.position, placement.rotation, placement.scale);
    const Vec3 path = layout.Centre(row);
    const float edge = terrain.EdgeX(side, row);
    const bool onCliff = terrain.AllLanesAre(Surface::Cliff, terrain.RowAt(row));
    float deepest = 0;
    for (const Vertex& vertex : prop.mesh.vertices) {
        const Vec3 point = matrix * Vec4(vertex.position, 1);
        // Vertices below the ankle or above the headroom are ignored, except on cliffs, where the
        // whole prop counts.
        if (onCliff || (point.y > path.y + ankle && point.y < path.y + headroom)) {
            deepest = std::max(deepest, (edge - point.x) * static_cast<float>(side) - allowance);
        }
    }
    return deepest;
}

Quat PropPlacer::Heading(const Dressing::Rule& rule, int side, float row) {
    const float turn = random.Float(-rule.turn, rule.turn);
    const bool onCliff = terrain.AllLanesAre(Surface::Cliff, terrain.RowAt(row));
    switch (rule.facing) {
        case Dressing::Facing::Track:
            // The sign of `side` turns props on both sides towards the track by mirrored angles.
            return AngleAxis(turn + (onCliff ? 180 : -(90 + rule.bias) * static_cast<float>(side)), Axis::up);
        // The turn is applied first and the slope after it, so a turned prop still leans with the
        // track.
        case Dressing::Facing::Along: return (onCliff ? Quat() : Slope(row)) * AngleAxis(turn, Axis::up);
        case Dressing::Facing::Any: break;
    }
    return AngleAxis(random.Float(0, 360), Axis::up);
}

Quat PropPlacer::Slope(float row) const {
    return AngleAxis(-layout.Pitch(terrain.RowAt(row)), Axis::right);
}

void PropPlacer::Add(const Dressing::Prop& prop, const Dressing::Rule& rule, const Scenery::Placement& placement,
                     float row) {
    // Stays valid through the nested Add below, because a std::map does not move its elements when
    // it grows.
    Batch& batch = batches[{prop.name, rule.material}];
    batch.prop = &prop;
    // A batch has one range for all its placements, so it keeps the largest asked for, judged by
    // the rule's upper scale.
    batch.range = std::max(batch.range, rule.range > 0 ? rule.range : RangeFor(prop.extent.Size() * rule.scale.y));
    batch.placements.push_back(placement);
    // The water part becomes a batch of its own at the same placement. Its material is not empty,
    // so it casts no shadow.
    if (prop.water) {
        Add(*prop.water, {.range = batch.range, .material = "cascade"}, placement, row);
    }

    const int whole = terrain.RowAt(row);
    if (rule.shadow && rule.material.empty() && !terrain.AllLanesAre(Surface::Cliff, whole)) {
        // The matrix leaves the position out, so heights count from the prop's foot, and the place
        // is given as distance along the track, as in GroundBuilder::AddFace.
        const float along = row * KitLayout::rowLength + placement.position.z - layout.Centre(row).z;
        shade.Cast(prop.mesh, ComposeMatrix({}, placement.rotation, placement.scale), {placement.position.x, along});
    }
}

Value::List PropPlacer::Batches() const {
    Value::List entries;
    for (const auto& [key, batch] : batches) {
        Value entry =
            Value::Map{{"mesh", key.first}, {"range", batch.range}, {"placements", Value::Pack(batch.placements)}};
        if (!key.second.empty()) {
            entry.Set("material", key.second);
        }
        // Models with a far version switch to it from a distance of 55.
        if (!batch.prop->farName.empty()) {
            entry.Set("farMesh", batch.prop->farName);
            entry.Set("farFrom", plainFrom);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
