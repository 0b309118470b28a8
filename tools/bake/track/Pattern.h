#pragma once

#include <string>
#include <vector>

#include "bake/Baker.h"
#include "foundation/core/Enums.h"

class KitLayout;

/// Obstacles and pickups drawn as a grid: one line a lane, from the left; one character a row.
class Pattern {
public:
    explicit Pattern(const Source& source);

    /// The patterns that a `kit` entry takes, in the order of its obstacle kits.
    static std::vector<Pattern> Of(const Source& kit, BakeContext& context);

    /// The template of this pattern on a layout. All plain straight layouts share one.
    std::string TemplateName(const KitLayout& layout) const;
    int Rows() const { return Count(lanes.front()); }
    char At(int lane, int row) const { return ::At(::At(lanes, lane + 1), row); }

    const Source* source;
    std::string group;
    std::vector<Difficulty> difficulties;

private:
    std::vector<std::string> lanes;
};
