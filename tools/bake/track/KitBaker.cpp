/*
 * Bakes a kit into a template, and turns a course into a fixed order of kits. A kit with layouts
 * of its own lists child kits; any other gets a grid of linked lane nodes, floor boxes, hazards
 * and exits, all placed by its KitLayout. The parts find each other by paths built from node
 * names, so the names and the groups that hold them have to agree throughout.
 */
#include "bake/Baker.h"
#include "bake/track/KitLayout.h"
#include "bake/track/Pattern.h"

namespace {

using Surface = KitLayout::Surface;

constexpr float floorWidth = 20;
constexpr float floorThickness = 1;
constexpr float floorOverlap = 0.04f;  ///< So that no ray slips between two floors.
constexpr int forkLoadRow = 8;

// Lane -1 in row 4 is L4. The lane must be -1, 0 or 1, as it picks a letter.
std::string NodeName(int lane, int row) {
    return fmt::format("{}{}", At(std::string_view("LCR"), lane + 1), row);
}

Value Use(const char* part, Vec3 position, Value::Map with) {
    return Value::Map{{"use", part}, {"pos", position}, {"with", std::move(with)}};
}

Value Group(const char* name, Value::List children) {
    return Value::Map{{"name", name}, {"children", std::move(children)}};
}

/// Makes the objects of one layout: lane nodes, floors, hazards and exits.
class KitBuilder {
public:
    explicit KitBuilder(const KitLayout& layout) : layout(layout) {}

    Value Nodes() const {
        Value::List nodes;
        for (int row = 0; row < layout.rows; ++row) {
            for (const int lane : KitLayout::lanes) {
                nodes.push_back(Node(lane, row));
            }
        }
        return Group("Nodes", std::move(nodes));
    }

    Value Floors() const {
        Value::List floors;
        // Joins rows of equal pitch into one floor, where the end row is not included, and keeps
        // each row with a gap by itself. Ten level rows with a gap in row 4 give floors from 0 to
        // 4, 4 to 5 and 5 to 10.
        for (int from = 0, to = 1; from < layout.rows; from = to++) {
            while (to < layout.rows && layout.Pitch(to) == layout.Pitch(from) && !HasGap(from) && !HasGap(to)) {
                ++to;
            }
            AddGround(floors, from, to);
        }
        for (const KitLayout::Span& span : layout.spans) {
            AddSpan(floors, span);
        }
        return Group("Floors", std::move(floors));
    }

    /// A fork has an exit for each side, in one place; the side that the runner takes releases its own.
    Value Exits(const Value& endArea) const {
        // Both exits of a fork are the same value. Only their index tells them apart, and the load
        // overrides in Node refer to it.
        const Value exit = Value::Map{{"endPoint", "./Exit"},
                                      {"endWaypoint", "./Nodes/" + NodeName(-1, layout.rows - 1)},
                                      {"endArea", endArea},
                                      {"loadedFromPoint", IsFork()}};
        return Value::List(IsFork() ? 2 : 1, exit);
    }

private:
    bool IsFork() const { return !layout.island.empty(); }

    bool HasGap(int row) const {
        return std::ranges::any_of(KitLayout::lanes,
                                   [&](int lane) { return layout.SurfaceAt(lane, row) == Surface::Gap; });
    }

    Value Node(int lane, int row) const {
        Value node = Value::Map();
        // Sets a link only if its target is on the grid, so the outer lanes, the first row and the
        // last row simply lack the fields that would lead off it.
        const auto link = [&](const char* field, int toLane, int toRow) {
            if (std::abs(toLane) <= 1 && toRow >= 0 && toRow < layout.rows) {
                node.Set(field, "../" + NodeName(toLane, toRow));
            }
        };
        link("nodeForward", lane, row + 1);
        link("nodeBackward", lane, row - 1);
        link("nodeLeft", lane - 1, row);
        link("nodeRight", lane + 1, row);
        const Surface surface = layout.SurfaceAt(lane, row);
        if (surface == Surface::Blocked || surface == Surface::Gap) {
            node.Set("noObstacles", true);
        }
        if (layout.IsSplit(lane, row)) {
            node.Set("isSplitLane", true);
        }
        if (IsFork() && row == forkLoadRow) {
            // Only the runner may pass a load point, so the specialist must not change lane onto one.
            node.Set("isSplitLane", true);
            // Each node in this row loads one exit and not the other: the left lane takes index 0,
            // the middle and right lanes index 1.
            node.Set("overridesLoadDepth", true);
            node.Set("loadDepthOverrides", Value::List{Value::Map{{"index", 0}, {"load", lane < 0}},
                                                       Value::Map{{"index", 1}, {"load", lane >= 0}}});
        }
        return Value::Map{{"name", NodeName(lane, row)},
                          {"pos", layout.LanePoint(lane, static_cast<float>(row))},
                          {"rot", Vec3(-layout.Pitch(row), 0, 0)},
                          {"Waypoint", node}};
    }

    /// A box whose top runs from one point to another.
    static Value Floor(Vec3 from, Vec3 to, float width) {
        // The box is centred between the two points and sunk by half its thickness, so that its
        // top lies on the line between them. The overlap sticks out by 0.02 at each end. The
        // points must differ, since their difference gives the direction.
        const float length = glm::distance(from, to) + floorOverlap;
        const Value box =
            Value::Map{{"size", Vec3(width, floorThickness, length)}, {"center", Vec3(0, -floorThickness / 2, 0)}};
        return Value::Map{{"name", "Floor"},
                          {"layer", "Ground"},
                          {"pos", (from + to) / 2.0f},
                          {"rot", ToEuler(LookRotation(to - from))},
                          {"BoxCollider", box}};
    }

    // Takes height and distance from the centre line, but the sideways place from the lane alone.
    // The lane may be a fraction: 0.5 is the middle of a span over lanes 0 and 1.
    Vec3 Level(float lane, int row) const {
        const Vec3 centre = layout.Centre(static_cast<float>(row));
        return {lane * KitLayout::laneWidth, centre.y, centre.z};
    }

    void AddGround(Value::List& floors, int from, int to) const {
        // Only the middle lane of the first row is asked, and a cliff there leaves the whole
        // stretch without a floor.
        if (layout.SurfaceAt(0, from) == Surface::Cliff) {
            return;
        }
        // In a row with a gap, the wide floor drops to become the bottom of the gap, and each lane
        // without one gets a narrow strip at the usual height. Testing the first row is enough,
        // because Floors never joins a row with a gap to another.
        const Vec3 depth = Axis::down * (HasGap(from) ? KitLayout::gapDepth : 0);
        floors.push_back(Floor(Level(0, from) + depth, Level(0, to) + depth, floorWidth));
        for (const int lane : KitLayout::lanes) {
            if (HasGap(from) && layout.SurfaceAt(lane, from) != Surface::Gap) {
                const auto side = static_cast<float>(lane);
                floors.push_back(Floor(Level(side, from), Level(side, to), KitLayout::laneWidth));
            }
        }
    }

    void AddSpan(Value::List& floors, const KitLayout::Span& span) const {
        const float middle = static_cast<float>(span.fromLane + span.toLane) / 2;
        // Both end lanes count, so a span from lane 0 to lane 1 is two lanes wide.
        const float width = static_cast<float>(span.toLane - span.fromLane + 1) * KitLayout::laneWidth;
        const Vec3 from = Level(middle, span.fromRow), to = Level(middle, span.toRow);
        const Vec3 top = Axis::up * KitLayout::platformHeight;
        // The length is measured along z and not along the slope. The node is the one at the
        // span's first lane and row.
        const Value::Map size{
            {"width", width}, {"length", to.z - from.z}, {"node", "^Nodes/" + NodeName(span.fromLane, span.fromRow)}};
        // A ramp rises from the ground to the platform height over its whole length, so it meets a
        // platform that follows it without a step.
        if (span.surface == Surface::Ramp) {
            floors.push_back(Floor(from, to + top, width));
        } else if (span.surface == Surface::Platform) {
            floors.push_back(Floor(from + top, to + top, width));
            // A platform shows a step at its front unless the row before it is a ramp.
            if (layout.SurfaceAt(span.fromLane, span.fromRow - 1) != Surface::Ramp) {
                floors.push_back(Use("KitStep", from, size));
            }
        } else if (span.surface == Surface::Gap) {
            // Adds only the part, as AddGround has already lowered the floor here.
            floors.push_back(Use("KitPit", from, size));
        } else if (span.surface == Surface::Blocked) {
            floors.push_back(Use("KitBlock", from, size));
        }
    }

    const KitLayout& layout;
};

// Keeps the order in which Pattern::Of gives the patterns. GenerateCourse counts its index in that
// same order, so sorting or filtering here alone would make a course pick the wrong pattern.
Value ObstacleKits(const Source& kit, const KitLayout& layout, BakeContext& context) {
    Value::List okits;
    for (const Pattern& pattern : Pattern::Of(kit, context)) {
        Value::List difficulties;
        for (const Difficulty difficulty : pattern.difficulties) {
            difficulties.push_back(EnumName(difficulty));
        }
        okits.push_back(Value::Map{{"kit", pattern.TemplateName(layout)}, {"difficulties", difficulties}});
    }
    return okits;
}

/// A mark is an object written as in a template, with a `row` and perhaps a `lane` in place of its position.
Value Placed(Value mark, const KitLayout& layout) {
    // The mark's own position is kept as an offset from its place on the track. The lane is the
    // middle one by default, and the row may be a fraction. Both are read before they are erased,
    // and the mark is a copy, so the recipe stays as it was.
    mark.Set("pos", layout.LanePoint(mark.Get("lane", 0), mark.Require("row").Float()) + mark.Get("pos", Vec3()));
    mark.Erase("row");
    mark.Erase("lane");
    return mark;
}

void BakeKit(const Source& source, BakeContext& context) {
    const Value& body = source.body;
    body.AllowOnly({"layout", "layouts", "patterns", "topSpeed", "wash", "marks", "PathKit"});
    const KitLayout layout = KitLayout::OfKit(source, context);
    Value kit = Value::Map{{"id", TrackId(source.name)}, {"okits", ObstacleKits(source, layout, context)}};
    // The exit lies one row past the last nodes, which are in row rows - 1.
    Value::List children{Value::Map{{"name", "Exit"}, {"pos", layout.Centre(static_cast<float>(layout.rows))}}};

    if (body.Has("layouts")) {
        // The first child kit takes this exit's place.
        kit.Set("endPoints", Value::List{Value::Map{{"endPoint", "./Exit"}}});
        Value& parts = kit.Set("childPathKits", {});
        for (const Value& name : body["layouts"].Items()) {
            parts.Add(Value::Map{{"kit", name.Text() + "Kit"}});
        }
    } else {
        const KitBuilder builder(layout);
        children.push_back(builder.Nodes());
        children.push_back(builder.Floors());
        kit.Set("groundArt", layout.name + "Art");
        // The kit starts at the left node of its first row, and its exits likewise name the left
        // node of the last row.
        kit.Set("startWaypoint", "./Nodes/" + NodeName(-1, 0));
        kit.Set("endPoints", builder.Exits(body.Get<std::string>("wash", "Jungle")));
    }
    // Marks are added in either case, so a kit made of child kits can have them too, placed along
    // its own layout.
    for (const Value& mark : body["marks"].Items()) {
        children.push_back(Placed(mark, layout));
    }
    if (body.Has("PathKit")) {
        // Comes after all the generated fields are set, so that the authored ones are merged into
        // a finished kit.
        Merge(kit, body["PathKit"]);
    }
    context.EmitTemplate(source.name, Value::Map{{"PathKit", kit}, {"children", children}});
}

/// `course: [[kit, pattern], ...]` gives the object's kit set a fixed order.
void GenerateCourse(const Value& steps, Value& object, BakeContext& context) {
    Value::List explicitKits;
    for (const Value& step : steps.Items()) {
        const std::vector<Pattern> patterns = Pattern::Of(context.Find("kit", step[0]), context);
        const auto pattern =
            std::ranges::find(patterns, step[1].Text(), [](const Pattern& entry) { return entry.source->name; });
        if (pattern == patterns.end()) {
            step.Fail("{} does not take the pattern {}", step[0].Text(), step[1].Text());
        }
        // The kit's patterns are counted from 1 here, so its second pattern has index 2. The next
        // step is counted from 0: the list is still empty when the first entry is made, which
        // therefore names 1, the second step.
        explicitKits.push_back(Value::Map{{"kit", step[0]},
                                          {"okitIndex", static_cast<int>(pattern - patterns.begin()) + 1},
                                          {"nextKitIndices", Value::List{Count(explicitKits) + 1}}});
    }
    object.Set("PathKitSet", Value::Map{{"useExplicitOrder", true}, {"explicitKits", explicitKits}});
}

}  // namespace

REGISTER_BAKER("kit", BakeKit);
REGISTER_GENERATOR("course", GenerateCourse);
