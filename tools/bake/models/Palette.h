#pragma once

#include <map>
#include <string>

#include "bake/Baker.h"

/// Colours and gradients by name.
class Palette {
public:
    /// Adds a named palette, a map of colours, or a list of either. Later entries win.
    void Add(const Value& entries, BakeContext& context);
    /// Adds the entries of `other`, which win.
    void Add(const Palette& other);

    /// The stops of "#rrggbb", a name, either with "*brightness" after it, or a list of those.
    std::vector<Color> Gradient(const Value& colour) const;
    Color Single(const Value& colour) const { return Gradient(colour).front(); }

private:
    std::vector<Color> Resolve(const Value& colour, int depth) const;

    std::map<std::string, Value, std::less<>> colours;
};
