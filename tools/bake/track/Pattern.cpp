/*
 * Bakes each pattern entry into obstacle templates for the kits that take its group. The Pattern
 * constructor parses the grid, CheckFit then tests it against each kit's layout, and ObstacleKit
 * writes out the items, pickups and objectives. CheckFit has to come first, since ObstacleKit
 * looks up symbols without handling a missing one. Layouts that lead to the same template name
 * share a single template.
 */
#include "bake/track/Pattern.h"

#include "bake/track/Catalogue.h"
#include "bake/track/Fairness.h"
#include "bake/track/KitLayout.h"
#include "engine/core/Strings.h"

namespace {

// Both the baker and Pattern::Of decide through this, so they agree on which patterns belong to a
// kit.
bool Takes(const Source& kit, const std::string& group) {
    return Contains(kit.body["patterns"].As<std::vector<std::string>>(), group);
}

/// From the left node of the first row, where every kit starts.
Value PathTo(int lane, int row) {
    // Lane 1 in row 3 is three steps forward and two to the right; lane -1 needs no step to the
    // right.
    Value::List path(static_cast<size_t>(row), ToInt(WaypointDirection::Forward));
    path.insert(path.end(), static_cast<size_t>(lane) + 1, ToInt(WaypointDirection::Right));
    return path;
}

Value ObstacleKit(const Pattern& pattern, const KitLayout& layout, const Catalogue& catalogue) {
    Value::List items, pickups, objectives;
    for (int row = 0; row < pattern.Rows(); ++row) {
        for (const int lane : KitLayout::lanes) {
            const Symbol& symbol = catalogue.legend.at(pattern.At(lane, row));
            if (symbol.obstacle) {
                Value item = Value::Map{{"item", *symbol.obstacle}, {"pathToReach", PathTo(lane, row)}};
                if (!symbol.placement.IsNull()) {
                    Merge(item, symbol.placement);
                }
                if (symbol.linked) {
                    // Counted before the item is added, so this is the item's own index: 0 for the
                    // first one.
                    item.Set("linkedObstacleIndex", Count(items));
                }
                items.push_back(std::move(item));
            }
            for (const Vec2& spot : symbol.pickup ? symbol.spots : std::vector<Vec2>()) {
                // `spot.x` is a distance along the path: 2.5 is half a row. `spot.y` lifts the
                // pickup along the row's normal, so on a slope it rises square to the surface, not
                // straight up.
                const float along = static_cast<float>(row) + spot.x / KitLayout::rowLength;
                const Vec3 position = layout.LanePoint(lane, along) + layout.Normal(row) * spot.y;
                pickups.push_back(Value::Map{{"item", *symbol.pickup}, {"position", position}});
            }
            for (const MileStone mission : symbol.serves) {
                // Each mission is listed once, in the order in which the grid first meets it.
                if (!Contains(objectives, Value(EnumName(mission)))) {
                    objectives.push_back(EnumName(mission));
                }
            }
        }
    }
    const Value kit = Value::Map{
        {"id", TrackId(pattern.source->name)}, {"okitItems", items}, {"pickups", pickups}, {"objectives", objectives}};
    return Value::Map{{"OKit", kit}};
}

void CheckFit(const Pattern& pattern, const KitLayout& layout, const Source& kit, const Catalogue& catalogue) {
    const Value& blame = pattern.source->body;
    if (pattern.Rows() != layout.rows) {
        blame.Fail("it has {} rows, but the layout {} has {}", pattern.Rows(), layout.name, layout.rows);
    }
    for (int row = 0; row < pattern.Rows(); ++row) {
        for (const int lane : KitLayout::lanes) {
            // Settled for the whole grid before anything looks up a symbol.
            if (!catalogue.legend.contains(pattern.At(lane, row))) {
                blame.Fail("'{}' is not in the legend", pattern.At(lane, row));
            }
        }
    }
    // Unless the kit sets its own top speed, the pattern is judged at the speed of the last
    // difficulty it covers. The constructor guarantees that there is one.
    const float speed = kit.body.Get("topSpeed", At(catalogue.speeds, pattern.difficulties.back()));
    if (const std::optional<int> row = FirstUnfairRow(pattern, layout, catalogue, speed)) {
        blame.Fail("on {} at speed {} there is no time to get past row {}", layout.name, speed, *row);
    }
}

void BakePattern(const Source& source, BakeContext& context) {
    const Pattern pattern(source);
    const Catalogue catalogue(context);
    std::set<std::string> made;
    for (const Source* kit : context.All("kit")) {
        if (!Takes(*kit, pattern.group)) {
            continue;
        }
        const KitLayout layout = KitLayout::OfKit(*kit, context);
        // Runs even if the template already exists, because kits that share one may still differ
        // in top speed.
        CheckFit(pattern, layout, *kit, catalogue);
        if (made.insert(pattern.TemplateName(layout)).second) {
            context.EmitTemplate(pattern.TemplateName(layout), ObstacleKit(pattern, layout, catalogue));
        }
    }
    if (made.empty()) {
        source.body.Fail("no kit takes the group '{}'", pattern.group);
    }
}

}  // namespace

REGISTER_BAKER("pattern", BakePattern);

// The pattern keeps a pointer to the entry, which must therefore outlive it. Splitting on spaces
// as well as line ends drops indentation and blank lines, so an empty cell of the grid needs a
// visible character.
Pattern::Pattern(const Source& entry)
    : source(&entry),
      group(entry.body.Require("group").Text()),
      lanes(SplitNonEmpty(entry.body.Require("grid").Text(), " \n")) {
    entry.body.AllowOnly({"group", "from", "to", "grid"});
    const Difficulty from = entry.body.Get("from", Difficulty::VeryEasy);
    const Difficulty to = entry.body.Get("to", Difficulty::Unwinnable);
    // Both ends are included; a `from` above `to` leaves the list empty, which is refused below.
    std::ranges::copy_if(EnumValues<Difficulty>(), std::back_inserter(difficulties),
                         [=](Difficulty difficulty) { return difficulty >= from && difficulty <= to; });
    // The count is tested before lanes 1 and 2 are indexed. Rows and At rely on three lines of
    // equal length.
    if (difficulties.empty() || lanes.size() != 3 || lanes[1].size() != lanes[0].size() ||
        lanes[2].size() != lanes[0].size()) {
        entry.body.Fail("a pattern needs a difficulty and three lines of one length");
    }
}

// Selects by group alone; whether a pattern fits the layout is checked during baking.
std::vector<Pattern> Pattern::Of(const Source& kit, BakeContext& context) {
    std::vector<Pattern> patterns;
    for (const Source* entry : context.All("pattern")) {
        if (Takes(kit, entry->body.Require("group").Text())) {
            patterns.emplace_back(*entry);
        }
    }
    return patterns;
}

std::string Pattern::TemplateName(const KitLayout& layout) const {
    // The number of rows plays no part: CheckFit has made it equal to the pattern's, so plain
    // layouts give identical positions.
    const bool plain = layout.pitch.empty() && layout.sway.empty() && layout.island.empty() && layout.spans.empty();
    return plain ? source->name : source->name + "On" + layout.name;
}
