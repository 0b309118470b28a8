/*
 * Turns a layout and a pattern into a grid of demands, then follows every state that a runner can
 * be in, row by row, from each starting lane. A row that leaves no state is the answer. The whole
 * grid is filled before it is asked anything, because a symbol can also threaten other lanes and
 * earlier rows.
 */
#include "bake/track/Fairness.h"

#include <array>
#include <set>

#include "bake/track/Catalogue.h"
#include "bake/track/KitLayout.h"
#include "bake/track/Pattern.h"

namespace {

constexpr float reactionSeconds = 0.3f;
constexpr float laneChangeSeconds = 0.18f;
constexpr float jumpSeconds = 0.72f;  ///< A slide lasts as long.

struct Cell {
    Demand asks = Demand::Nothing;
    bool raised = false;
    bool ramp = false;
    bool walledOff = false;  ///< No lane change leads in or out.
};

/// The demands of a stretch of track.
class Course {
public:
    Course(const Pattern& pattern, const KitLayout& layout, const Catalogue& catalogue)
        : cells(static_cast<size_t>(layout.rows)) {
        for (int row = 0; row < layout.rows; ++row) {
            for (const int lane : KitLayout::lanes) {
                // The ground overwrites the ramp and raised flags of its cell, so it comes before
                // the symbol, which adds to them. Demands only ever rise, so what an earlier
                // symbol asked of this cell remains.
                AddGround(layout, lane, row);
                AddSymbol(catalogue.legend.at(pattern.At(lane, row)), lane, row);
            }
        }
    }

    Demand DemandAt(int lane, int row) {
        const Cell& cell = CellAt(lane, row);
        // The front of a platform has to be jumped unless a ramp leads up to it. In row 0 the row
        // before is clamped to row 0 itself, so a start on a platform asks for no jump.
        const bool stepUp = cell.raised && !cell.ramp && !CellAt(lane, row - 1).raised;
        return std::max(cell.asks, stepUp ? Demand::Jump : Demand::Nothing);
    }

    /// A lane change takes about a row, in which both lanes must be clear.
    bool CanCross(int from, int to, int row) {
        // The lane is checked first, because CellAt must not be given one beside the track.
        if (std::abs(to) > 1 || CellAt(from, row).walledOff || CellAt(to, row).walledOff) {
            return false;
        }
        return DemandAt(from, row) == Demand::Nothing && DemandAt(to, row) == Demand::Nothing &&
               (!CellAt(to, row).raised || CellAt(from, row).raised);
    }

private:
    Cell& CellAt(int lane, int row) { return At(At(cells, std::max(row, 0)), lane + 1); }

    // Demands are compared by their order in the enum, so the later one wins: Dodge over Jump.
    // Lanes beside the track are ignored.
    void Ask(Demand demand, int lane, int row) {
        if (std::abs(lane) <= 1) {
            CellAt(lane, row).asks = std::max(CellAt(lane, row).asks, demand);
        }
    }

    void AddGround(const KitLayout& layout, int lane, int row) {
        using enum KitLayout::Surface;
        const KitLayout::Surface surface = layout.SurfaceAt(lane, row);
        Ask(surface == Blocked ? Demand::Dodge : (surface == Gap ? Demand::Jump : Demand::Nothing), lane, row);
        CellAt(lane, row).ramp = surface == Ramp;
        CellAt(lane, row).raised = surface == Ramp || surface == Platform;
        CellAt(lane, row).walledOff = layout.IsSplit(lane, row);
    }

    void AddSymbol(const Symbol& symbol, int lane, int row) {
        CellAt(lane, row).ramp |= symbol.ramp;
        CellAt(lane, row).raised |= symbol.raised;
        for (const int aside : symbol.reaches) {
            // A symbol in row 10 that sweeps 3 rows is met in row 7. If it has to be dodged, rows
            // 8, 9 and 10 are marked as well.
            Ask(symbol.asks, lane + aside, row - symbol.sweeps);
            // Where it is met depends on the runner's speed, so its whole way is avoided.
            for (int swept = 0; symbol.asks == Demand::Dodge && swept < symbol.sweeps; ++swept) {
                Ask(symbol.asks, lane + aside, row - swept);
            }
        }
    }

    std::vector<std::array<Cell, 3>> cells;
};

/// A lane, and the rows that must pass before the next move.
using Runner = std::pair<int, int>;

}  // namespace

std::optional<int> FirstUnfairRow(const Pattern& pattern, const KitLayout& layout, const Catalogue& catalogue,
                                  float speed) {
    // Rounds up to whole rows and takes off the one where the move is made: a move that covers 2.4
    // rows keeps the runner busy for 2 more.
    const auto rowsAfter = [speed](float seconds) { return CeilToInt(seconds * speed / KitLayout::rowLength) - 1; };
    Course course(pattern, layout, catalogue);
    for (const int startLane : KitLayout::lanes) {
        std::set<Runner> runners{{startLane, 0}};
        for (int row = 0; row < layout.rows; ++row) {
            std::set<Runner> survivors;
            // A busy runner can only go straight on through clear rows. The set merges runners who
            // reach the same lane with the same wait, which keeps the search small.
            for (const auto& [lane, busy] : runners) {
                const Demand demand = course.DemandAt(lane, row);
                if (demand == Demand::Nothing) {
                    survivors.emplace(lane, std::max(busy - 1, 0));
                } else if (demand != Demand::Dodge && busy == 0) {
                    survivors.emplace(lane, rowsAfter(jumpSeconds));
                }
                for (const int side : {lane - 1, lane + 1}) {
                    if (busy == 0 && course.CanCross(lane, side, row)) {
                        survivors.emplace(side, rowsAfter(laneChangeSeconds + reactionSeconds));
                    }
                }
            }
            // The starting lanes are tried in turn, so this is the row that stops the first lane
            // to fail, and another lane might be stopped earlier.
            if (survivors.empty()) {
                return row;
            }
            runners = std::move(survivors);
        }
    }
    return {};
}
