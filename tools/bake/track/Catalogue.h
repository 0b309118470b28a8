#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/Baker.h"
#include "foundation/core/Enums.h"

/// What a place on the track asks of a runner who comes through it.
NAMED_ENUM(Demand, Nothing, Jump, Slide, Strike, Dodge);

/// What one character of a pattern's grid stands for.
struct Symbol {
    std::optional<int> obstacle;  ///< Catalogue indices.
    std::optional<int> pickup;
    Value placement;          ///< Further fields of the obstacle's `OKitPath`.
    std::vector<Vec2> spots;  ///< Of the pickups: distance past the node, and height.
    bool linked = false;      ///< It starts to move with the obstacle before it.
    std::vector<MileStone> serves;

    Demand asks = Demand::Nothing;
    std::vector<int> reaches{0};  ///< The lanes that it threatens, counted from its own.
    int sweeps = 0;               ///< Rows that it comes towards the runner.
    bool raised = false;          ///< Its top is run on, and its sides are solid.
    bool ramp = false;
};

/// The obstacles and pickups that can be laid, and the symbols by which patterns name them.
class Catalogue {
public:
    explicit Catalogue(BakeContext& context);

    std::vector<std::string> obstacles, pickups;
    std::map<char, Symbol> legend;
    std::vector<float> speeds;  ///< The runner's, by difficulty.

private:
    Symbol ReadSymbol(const Value& authored) const;
};
