/*
 * Reads the track's catalogue into lists and a legend, and lets a generator copy the two lists of
 * names into an object's ObstacleManager. Symbols refer to obstacles and pickups by their place in
 * those lists, so a change of order changes every index.
 */
#include "bake/track/Catalogue.h"

namespace {

// Null means that the symbol has none, while an unknown name fails. The third name in the list
// gives 2.
std::optional<int> IndexIn(const std::vector<std::string>& kinds, const Value& name) {
    if (name.IsNull()) {
        return {};
    }
    const auto found = std::ranges::find(kinds, name.Text());
    if (found == kinds.end()) {
        name.Fail("'{}' is not in the catalogue", name.Text());
    }
    return static_cast<int>(found - kinds.begin());
}

void GenerateCatalogue(const Value& /*arguments*/, Value& object, BakeContext& context) {
    const Catalogue catalogue(context);
    Value& manager = *object.Find("ObstacleManager");
    manager.Set("obstacles", Value::List(catalogue.obstacles.begin(), catalogue.obstacles.end()));
    manager.Set("pickups", Value::List(catalogue.pickups.begin(), catalogue.pickups.end()));
}

}  // namespace

REGISTER_INCLUDED_KIND("catalogue");
REGISTER_GENERATOR("catalogue", GenerateCatalogue);

Catalogue::Catalogue(BakeContext& context) {
    const Value& body = context.Find("catalogue", "Track").body;
    body.AllowOnly({"obstacles", "fixedSlots", "filler", "pickups", "speeds", "legend"});
    Read(body["obstacles"], obstacles);
    Read(body["pickups"], pickups);
    Read(body["speeds"], speeds);
    // Fills the gap up to a fixed slot: with 7 obstacles and a name for slot 10, filler goes into
    // 7, 8 and 9. A slot below the present end fails, so the slots must come in rising order.
    for (const auto& [slot, name] : body["fixedSlots"].Entries()) {
        const int index = Value::FromWord(slot).Int();
        if (index < Count(obstacles)) {
            name.Fail("slot {} is taken", index);
        }
        obstacles.resize(static_cast<size_t>(index), body.Require("filler").Text());
        obstacles.push_back(name.Text());
    }
    // Must follow the lists, as ReadSymbol looks names up in them. Only the first character of
    // each key counts.
    for (const auto& [character, authored] : body["legend"].Entries()) {
        legend[character.front()] = ReadSymbol(authored);
    }
}

Symbol Catalogue::ReadSymbol(const Value& authored) const {
    authored.AllowOnly(
        {"obstacle", "with", "linked", "pickup", "spots", "serves", "asks", "reaches", "sweeps", "raised", "ramp"});
    return {
        .obstacle = IndexIn(obstacles, authored["obstacle"]),
        .pickup = IndexIn(pickups, authored["pickup"]),
        .placement = authored["with"],
        .spots = authored.Get("spots", std::vector{Vec2(0, 1)}),
        .linked = authored.Get("linked", false),
        .serves = authored["serves"].As<std::vector<MileStone>>(),
        .asks = authored.Get("asks", Demand::Nothing),
        .reaches = authored.Get("reaches", std::vector{0}),
        .sweeps = authored.Get("sweeps", 0),
        .raised = authored.Get("raised", false),
        .ramp = authored.Get("ramp", false),
    };
}
