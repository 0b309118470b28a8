/*
 * Keeps colours by name as they were written and works them out on request, so an entry may refer
 * to one that is added or replaced later.
 */
#include "bake/models/Palette.h"

#include "engine/core/Strings.h"

void Palette::Add(const Value& entries, BakeContext& context) {
    if (entries.IsText()) {
        Add(context.Find("palette", entries).body, context);
    } else if (entries.IsList()) {
        for (const Value& item : entries.Items()) {
            Add(item, context);
        }
    } else {
        for (const auto& [name, colour] : entries.Entries()) {
            colours[name] = colour;
        }
    }
}

void Palette::Add(const Palette& other) {
    for (const auto& [name, colour] : other.colours) {
        colours[name] = colour;
    }
}

std::vector<Color> Palette::Gradient(const Value& colour) const {
    return Resolve(colour, 0);
}

std::vector<Color> Palette::Resolve(const Value& colour, int depth) const {
    constexpr int deepest = 16;
    // Names and lists both add to the depth, so two names that refer to each other end here and
    // not in endless recursion.
    if (depth > deepest) {
        colour.Fail("this colour is defined by itself");
    }
    std::vector<Color> stops;
    if (colour.IsList()) {
        for (const Value& stop : colour.Items()) {
            // Nested gradients are flattened: a name with two stops followed by a colour gives
            // three.
            std::ranges::copy(Resolve(stop, depth + 1), std::back_inserter(stops));
        }
        if (stops.empty()) {
            colour.Fail("a gradient needs a colour");
        }
        return stops;
    }

    const std::vector<std::string> parts = Split(colour.Text(), "*");
    Value name = Trim(parts.front());
    name.origin = colour.origin;
    if (name.Text().starts_with('#')) {
        stops = {name.As<Color>()};
    } else if (const auto entry = colours.find(name.Text()); entry != colours.end()) {
        stops = Resolve(entry->second, depth + 1);
    } else {
        colour.Fail("unknown colour '{}'", name.Text());
    }

    // Brightness applies to all stops and leaves alpha alone. It multiplies along a chain of
    // names: half of an entry written with "*0.5" is a quarter.
    const std::optional<float> brightness = parts.size() > 1 ? ParseFloat(parts[1]) : 1.0f;
    if (!brightness) {
        colour.Fail("expected a number after the * in '{}'", colour.Text());
    }
    for (Color& stop : stops) {
        stop = Color::From({stop.Rgb() * *brightness, stop.a});
    }
    return stops;
}

REGISTER_INCLUDED_KIND("palette");
