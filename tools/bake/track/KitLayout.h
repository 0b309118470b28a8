#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class BakeContext;
struct Source;

/// The shape of one piece of track: three lanes, cut into rows. Lane nodes, floors and art are all made from it.
///
/// Lanes are -1 (left), 0 and 1. Row r is the stretch from node r to node r + 1; `row` = `rows` is where the next kit
/// begins. Positions are relative to the centre lane at row 0, and a fractional row lies between its two nodes.
class KitLayout {
public:
    static constexpr std::array lanes{-1, 0, 1};
    static constexpr float rowLength = 5.0f;  ///< Along the path, whatever its pitch.
    static constexpr float laneWidth = 2.5f;
    static constexpr float platformHeight = 1.6f;
    static constexpr float gapDepth = 1.5f;
    static constexpr float blockHeight = 3.6f;
    static constexpr float waterDepth = 0.25f;  ///< Water is drawn this far below the nodes.
    static constexpr float cliffInset = 0.5f;   ///< A cliff's face is drawn this far behind (+z) the nodes.

    enum class Surface {
        Ground,
        Ramp,      ///< Rises from the ground to the platform height over its span.
        Platform,  ///< Raised ground with sheer sides.
        Gap,       ///< A pit to jump.
        Blocked,   ///< Filled by something tall and solid: the track narrows.
        Water,
        Cliff,
    };

    /// Neighbouring lanes and rows of one surface. `toRow` is the first row after it.
    struct Span {
        Surface surface;
        int fromLane, toLane;
        int fromRow, toRow;
    };

    struct Key {
        float row, value;
    };

    /// Reads a `layout` entry.
    explicit KitLayout(const Source& source);
    /// The layout of a `kit` entry. That of a composed kit is its straight `layouts`, end to end.
    static KitLayout OfKit(const Source& kit, BakeContext& context);

    /// The path's level at the centre lane, ignoring platforms and gaps. Rows outside the kit continue straight on.
    Vec3 Centre(float row) const;
    /// Degrees that a row climbs: 90 is a cliff, negative is downhill.
    float Pitch(int row) const;
    /// Unit vectors along a row and out of its surface; neither leans with a bend.
    Vec3 Forward(int row) const;
    Vec3 Normal(int row) const;
    /// Sideways distance of a lane's middle from `Centre`: a lane width, and more where a fork parts the left lane.
    float LaneOffset(int lane, float row) const;
    /// Width of the island between the left lane and the other two.
    float IslandWidth(float row) const;
    /// The middle of a lane where the runner's feet are: on top of a ramp or a platform, level over a gap.
    Vec3 LanePoint(int lane, float row) const;
    Surface SurfaceAt(int lane, int row) const;
    /// Whether a fork keeps this lane apart from its neighbour.
    bool IsSplit(int lane, int row) const;

    std::string name;
    std::string theme;  ///< A hint for the art.
    int rows;
    std::vector<Key> pitch;   ///< Degrees, blended linearly.
    std::vector<Key> sway;    ///< Sideways shift of all lanes, eased.
    std::vector<Key> island;  ///< Island width, eased.
    std::vector<Span> spans;  ///< Everything that is not plain ground.

private:
    const Span* SpanAt(int lane, int row) const;
};

/// The number by which analytics knows a kit or a pattern; it holds for as long as the name does.
int TrackId(const std::string& name);
