/*
 * Builds the geometry for the shape words of a model node. Most makers reduce their input to one
 * of three forms: a stack of ellipses for Stack, a path with radii for Sweep, or a flat outline
 * for Slab. These lay out rings of points, let Piece::AddSkin join them, and close the ends where
 * wanted. The order of points and rings decides which way the faces look, so it matters
 * throughout. ShapeKinds ties the words to their makers, of which only Rock draws random numbers.
 */
#include "bake/models/Shapes.h"

#include <map>

namespace {

using Ring = Piece::Ring;
using Numbers = std::vector<float>;

constexpr float fullTurn = 360;

float Sin(float degrees) {
    return std::sin(glm::radians(degrees));
}

float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}

// A lone number counts as a list of one, so callers can take `0.1` and `[0.1, 0.2]` alike. Callers
// index the result without further checks and rely on `least` for that.
Numbers ReadNumbers(const Value& value, size_t least, size_t most) {
    const Numbers numbers = value.IsList() ? value.As<Numbers>() : Numbers{value.Float()};
    if (numbers.size() < least || numbers.size() > most) {
        value.Fail("expected from {} to {} numbers", least, most);
    }
    return numbers;
}

// Rounds to the nearest whole number, so 7.6 sides become 8. The callers divide by these counts,
// which is why `least` is 1 or more wherever that happens.
int ReadCount(const Value& node, std::string_view key, int fallback, int least) {
    const int count = RoundToInt(node.Get(key, static_cast<float>(fallback)));
    if (count < least) {
        node.Fail("'{}' must be at least {}", key, least);
    }
    return count;
}

const Value::List& ReadRows(const Value& value, size_t least) {
    if (value.Items().size() < least) {
        value.Fail("expected at least {} points", least);
    }
    return value.Items();
}

/// Puts `steps` segments of a spline between each two points.
template <class Point>
std::vector<Point> Curved(const std::vector<Point>& points, const Value& node, bool closed = false) {
    const int steps = ReadCount(node, "curve", 1, 1);
    const int count = Count(points);
    // The spline needs a neighbour beyond both ends of a segment. A closed outline wraps round to
    // find it, while an open one repeats its end point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Point> curved;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A Catmull-Rom segment from b to c, with a and d setting the slopes. It passes
            // through the given points, and with one step t is only ever 0, so the input comes
            // back unchanged.
            const Point cubic = 3.0f * (b - c) + d - a;
            curved.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * cubic)));
        }
    }
    // The segments leave out their end point, because the next one starts there. Three points with
    // four steps give 2 * 4 + 1 = 9 points when open and 3 * 4 = 12 when closed.
    if (!closed) {
        curved.push_back(points.back());
    }
    return curved;
}

/// The unit circle, clockwise from its top; `square` pushes it out towards the corners.
Vec2 OnCircle(float degrees, float square = 0) {
    const Vec2 point(Sin(degrees), Cos(degrees));
    // The exponent of a superellipse: 2 is a true circle, and `square` 0.5 gives 4, which moves
    // the point at 45 degrees from 0.71 to 0.84 on both axes. The lower limit keeps the exponent
    // at 40 or below, also when `square` is 1.
    const float power = 2 / std::max(1 - square, 0.05f);
    return point / std::pow(std::pow(std::abs(point.x), power) + std::pow(std::abs(point.y), power), 1 / power);
}

// Puts a lid on both ends. The first ring is reversed because it is seen from the other side.
// There is one band of faces fewer than there are rings, so the last band has the number
// Count(rings) - 2.
void Close(Piece& piece, const std::vector<Ring>& rings) {
    piece.AddPolygon({rings.front().rbegin(), rings.front().rend()}, 0, 0);
    piece.AddPolygon(rings.back(), Count(rings) - 2, 1);
}

/// Stacks ellipses. A section holds its height, its two radii, and how far forward it sits.
Piece Stack(const std::vector<Vec4>& sections, const Value& node, bool capped = true) {
    const int sides = ReadCount(node, "sides", 8, 2);
    const bool closed = !node.Has("arc");
    // Four sides start at 45 degrees instead of 0, so that the square stands with its sides along
    // the axes and not on its corner. An `arc` in the node replaces this start as well.
    const Vec2 arc = node.Get("arc", Vec2(0, fullTurn) + (sides == 4 ? fullTurn / 8 : 0));
    const float square = node.Get("square", 0.0f);
    std::vector<Ring> rings;
    for (const Vec4& section : sections) {
        Ring& ring = rings.emplace_back();
        // A full turn leaves out the last point, which would coincide with the first. An arc needs
        // it, since its two edges do not meet: 8 sides make 9 points.
        for (int side = 0; side < (closed ? sides : sides + 1); ++side) {
            const Vec2 unit = OnCircle(Lerp(arc.x, arc.y, static_cast<float>(side) / sides), square);
            // Rings run from +z towards +x. The skin therefore faces outwards only when the
            // sections are ordered from the bottom up.
            ring.emplace_back(unit.x * section.y, section.x, unit.y * section.z + section.w);
        }
    }
    Piece piece;
    piece.AddSkin(rings, closed);
    // A partial arc stays open at its ends, whatever `ends` says.
    if (capped && closed && node.Get<std::string>("ends", "flat") != "open") {
        Close(piece, rings);
    }
    return piece;
}

Vec4 Circle(float radius, float height) {
    return {height, radius, radius, 0};
}

Piece Box(const Value& size, const Value& node, RandomStream&) {
    const Vec3 half = size.As<Vec3>() * 0.5f;
    // A bevel wider than half the box would turn `inner` negative and the box inside out.
    const float bevel = std::min({node.Get("bevel", 0.0f), half.x, half.y, half.z});
    const Vec3 inner = half - bevel;
    // Goes round the box with two points a corner, which form the bevelled upright edges. When
    // `outer` equals `inner`, the two coincide.
    const auto section = [&](float y, Vec3 outer) -> Ring {
        return {{inner.x, y, outer.z},   {outer.x, y, inner.z},   {outer.x, y, -inner.z}, {inner.x, y, -outer.z},
                {-inner.x, y, -outer.z}, {-outer.x, y, -inner.z}, {-outer.x, y, inner.z}, {-inner.x, y, outer.z}};
    };
    const int storeys = ReadCount(node, "rings", 1, 1);
    std::vector<Ring> rings{section(-half.y, inner)};
    for (int i = 0; i <= storeys; ++i) {
        rings.push_back(section(Lerp(-inner.y, inner.y, static_cast<float>(i) / storeys), half));
    }
    rings.push_back(section(half.y, inner));

    Piece piece;
    piece.AddSkin(rings, true);
    for (Piece::Face& face : piece.faces) {
        // The bevels at the bottom and top are bands of their own, so they take the number of the
        // storey beside them. With `rings` at 2, the bands 0 to 3 become 0, 0, 1 and 1.
        face.ring = Clamp(face.ring - 1, 0, storeys - 1);
    }
    const Ring& low = rings.front();
    const Ring& high = rings.back();
    // The end rings are drawn in by the bevel, so their points coincide in pairs and every second
    // one is enough. The bottom takes them backwards in order to face down.
    piece.AddPolygon({low[6], low[4], low[2], low[0]}, 0, 0);
    piece.AddPolygon({high[0], high[2], high[4], high[6]}, storeys - 1, 1);
    return piece;
}

// Stacks rings from `fromDegrees` up to the top at 0: 180 starts at the lower pole, 90 at the
// equator. Equal steps of angle put the rings closer together in height near the poles.
Piece Globe(Vec3 radii, const Value& node, float fromDegrees, int defaultRings) {
    const int rings = ReadCount(node, "rings", defaultRings, 1);
    std::vector<Vec4> sections;
    for (int i = 0; i <= rings; ++i) {
        const Vec2 unit = OnCircle(Lerp(fromDegrees, 0, static_cast<float>(i) / rings), node.Get("square", 0.0f));
        // The sine of 180 degrees is not quite zero in floating point. Setting it to zero makes
        // the ring at a pole one exact point.
        const float width = unit.x < 1e-4f ? 0 : unit.x;
        sections.emplace_back(unit.y * radii.y, width * radii.x, width * radii.z, 0);
    }
    return Stack(sections, node);
}

Piece Sphere(const Value& size, const Value& node, RandomStream&) {
    // Reads `sides` with the same default as Stack, so that the number of rings follows the sides:
    // 8 sides give 5 rings here and 3 in a dome.
    return Globe(size.As<Vec3>(), node, 180, (ReadCount(node, "sides", 8, 2) + 2) / 2);
}

Piece Dome(const Value& size, const Value& node, RandomStream&) {
    return Globe(size.As<Vec3>(), node, 90, ReadCount(node, "sides", 8, 2) / 4 + 1);
}

Piece Taper(float bottom, float top, float height, const Value& node) {
    // At most half the height, so that the lower bevel cannot rise above the upper one.
    const float bevel = std::min(node.Get("bevel", 0.0f), height / 2);
    const int rings = ReadCount(node, "rings", 1, 1);
    std::vector<Vec4> sections;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        sections.push_back(Circle(Lerp(bottom, top, t), Lerp(bevel, height - bevel, t)));
    }
    // The bevel adds a narrower ring at both ends. Radius 0.5, height 2 and bevel 0.1 give radii
    // 0.4, 0.5, 0.5, 0.4 at heights 0, 0.1, 1.9, 2.
    if (bevel > 0) {
        sections.insert(sections.begin(), Circle(std::max(bottom - bevel, 0.0f), 0));
        sections.push_back(Circle(std::max(top - bevel, 0.0f), height));
    }
    return Stack(sections, node);
}

Piece Cylinder(const Value& size, const Value& node, RandomStream&) {
    const Numbers numbers = ReadNumbers(size, 2, 3);
    // Two numbers are radius and height, three are bottom radius, top radius and height. With two,
    // the last but one is also the first, so both ends get the same radius.
    return Taper(numbers.front(), numbers[numbers.size() - 2], numbers.back(), node);
}

Piece Cone(const Value& size, const Value& node, RandomStream&) {
    const Numbers numbers = ReadNumbers(size, 2, 2);
    return Taper(numbers[0], 0, numbers[1], node);
}

Piece Profiled(std::vector<Vec4> sections, const Value& node) {
    // A profile written from the top down would be inside out.
    float volume = 0;
    // Only the sign counts. Radius 1 from height 0 to 2 gives 2 * 2 = 4, and the same rows
    // reversed give -4. Because it is a sum, a bowl that climbs on the outside and comes back down
    // inside keeps its order.
    for (size_t i = 1; i < sections.size(); ++i) {
        volume += (sections[i].x - sections[i - 1].x) * (sections[i].y + sections[i - 1].y);
    }
    if (volume < 0) {
        std::ranges::reverse(sections);
    }
    return Stack(Curved(sections, node), node);
}

Piece Lathe(const Value& profile, const Value& node, RandomStream&) {
    std::vector<Vec4> sections;
    for (const Value& row : ReadRows(profile, 2)) {
        const Numbers numbers = ReadNumbers(row, 2, 2);
        sections.push_back(Circle(numbers[0], numbers[1]));
    }
    return Profiled(sections, node);
}

Piece Loft(const Value& profile, const Value& node, RandomStream&) {
    std::vector<Vec4> sections;
    for (const Value& row : ReadRows(profile, 2)) {
        Numbers numbers = ReadNumbers(row, 3, 4);
        // The fourth number, how far forward the section sits, is optional, and resizing fills it
        // with 0.
        numbers.resize(4);
        sections.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    return Profiled(sections, node);
}

Piece Torus(const Value& size, const Value& node, RandomStream&) {
    const Numbers numbers = ReadNumbers(size, 2, 3);
    const int rings = ReadCount(node, "rings", 5, 3);
    std::vector<Vec4> sections;
    for (int i = 0; i <= rings; ++i) {
        // The remainder makes the last ring repeat the first exactly, which closes the tube
        // without a seam of rounding errors. The angles start on the inner side and pass
        // underneath to the outside, so the outer wall runs upwards as Stack needs. Five rings lie
        // at 36, 108, 180, 252 and 324 degrees.
        const float degrees = fullTurn * (static_cast<float>(i % rings) + 0.5f) / rings;
        // With two numbers, the last is the tube's radius both across and in height. A third sets
        // the height apart.
        sections.push_back(Circle(numbers[0] - numbers[1] * Cos(degrees), -numbers.back() * Sin(degrees)));
    }
    return Stack(sections, node, false);
}

/// Points with their radius as the fourth number.
std::vector<Vec4> ReadPath(const Value& rows, const Value& node) {
    const Numbers radii = node.Has("radius") ? ReadNumbers(node["radius"], 1, 64) : Numbers{0.1f};
    std::vector<Vec4> path;
    for (const Value& row : ReadRows(rows, 2)) {
        const Numbers numbers = ReadNumbers(row, 3, 4);
        // Spreads the list of radii evenly over the rows, whatever their number: radii 0.3 and 0.1
        // over three points give 0.3, 0.2 and 0.1. ReadRows has made sure of two rows, so the
        // divisor is at least 1.
        const float place = static_cast<float>(path.size() * (radii.size() - 1)) / (Count(rows.Items()) - 1);
        const float radius = Lerp(radii[FloorToInt(place)], radii[CeilToInt(place)], place - std::floor(place));
        path.emplace_back(numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : radius);
    }
    // The radius is part of the point, so it is smoothed along with the position.
    return Curved(path, node);
}

// Carries a ring along a path whose w is the radius. If the path starts steeply, the default `up`
// changes to forward, because a cross product with a nearly parallel vector gives no usable
// direction. Values of `ends` other than "round" and "open" give flat lids.
Piece Sweep(const std::vector<Vec4>& path, const Value& node, const std::string& defaultEnds) {
    const int sides = ReadCount(node, "sides", 6, 3);
    const std::string ends = node.Get("ends", defaultEnds);
    const float flat = node.Get("flat", 1.0f);
    const int last = Count(path) - 1;
    // The direction of the segment that starts at point i. Clamping lets the loop ask for the one
    // before the first point and the one after the last, and get the nearest real segment.
    const auto step = [&](int i) {
        return Normalised(Vec3(path[Clamp(i + 1, 1, last)] - path[Clamp(i, 0, last - 1)]));
    };

    // `up` is the direction in which `flat` squashes; it is carried along the path without twisting.
    Vec3 up = node.Get("up", std::abs(step(0).y) > 0.7f ? Axis::forward : Axis::up);
    std::vector<Ring> rings;
    for (int i = 0; i <= last; ++i) {
        // The mean of the segments on both sides, so that a ring at a bend is tilted halfway
        // between them.
        const Vec3 ahead = Normalised(step(i - 1) + step(i));
        const Vec3 across = Normalised(glm::cross(ahead, up));
        up = glm::cross(across, ahead);
        // The spline can swing below zero between two small radii, which would turn the ring
        // inside out.
        const float radius = std::max(path[i].w, 0.0f);
        // Both arguments are shares of the radius: `forward` shifts the ring along the path, and
        // `scale` sizes it.
        const auto addRing = [&](float forward, float scale) {
            Ring& ring = rings.emplace_back();
            for (int side = 0; side < sides; ++side) {
                const Vec2 unit = OnCircle(fullTurn * side / sides, node.Get("square", 0.0f)) * scale;
                ring.push_back(Vec3(path[i]) + (across * unit.x + up * unit.y * flat + ahead * forward) * radius);
            }
        };
        // A rounded end adds a ring at 45 degrees and one shrunk to a point, a full radius beyond
        // the path's end. At the start these come before the main ring and at the end after it, so
        // the rings stay in order along the limb.
        const bool rounded = ends == "round" && radius > 0;
        if (i == 0 && rounded) {
            addRing(-1, 0);
            addRing(-Sin(45), Cos(45));
        }
        addRing(0, 1);
        if (i == last && rounded) {
            addRing(Sin(45), Cos(45));
            addRing(1, 0);
        }
    }
    Piece piece;
    piece.AddSkin(rings, true);
    if (ends != "open") {
        Close(piece, rings);
    }
    return piece;
}

Piece Tube(const Value& path, const Value& node, RandomStream&) {
    return Sweep(ReadPath(path, node), node, "flat");
}

Piece Limb(const Value& path, const Value& node, RandomStream&) {
    return Sweep(ReadPath(path, node), node, "round");
}

/// The outline moved inwards by `inset`, at depth `z`.
Ring Inset(const std::vector<Vec2>& outline, float inset, float z) {
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalised(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = Normalised(outline[(i + 1) % outline.size()] - outline[i]);
        // Lengthens the shift at a corner so that both edges move by the full inset: at a right
        // angle it is (1, 1) for edges along (1, 0) and (0, 1). The lower limit of 0.3 stops sharp
        // corners from shooting far off.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        // Turns the mitre to the left, which is inwards only when the outline's signed area is
        // positive. Slab sees to that before it calls this.
        ring.emplace_back(outline[i] + Vec2(-mitre.y, mitre.x) * inset, z);
    }
    return ring;
}

/// A flat face towards +z, or a slab when the node gives a depth.
Piece Slab(std::vector<Vec2> outline, const Value& node) {
    // Twice the signed area of the outline. Only its sign is used, so authors may list the points
    // in either direction.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }

    Piece piece;
    const float half = node.Get("depth", 0.0f) / 2;
    if (half == 0) {
        piece.AddPolygon(Inset(outline, 0, 0));
        return piece;
    }
    const float bevel = node.Get("bevel", 0.0f);
    // The straight part shrinks to nothing when the bevel is deeper than the half slab. Depth 0.4
    // with bevel 0.05 gives rings at -0.2, -0.15, 0.15 and 0.2.
    const float shoulder = std::max(half - bevel, 0.0f);
    const std::vector<Ring> rings{Inset(outline, bevel, -half), Inset(outline, 0, -shoulder),
                                  Inset(outline, 0, shoulder), Inset(outline, bevel, half)};
    piece.AddSkin(rings, true);
    Close(piece, rings);
    return piece;
}

Piece Extrude(const Value& rows, const Value& node, RandomStream&) {
    const bool symmetric = node.Get("symmetric", false);
    // Called only for its check on the number of points. Two are enough when the mirrored half
    // adds more.
    ReadRows(rows, symmetric ? 2 : 3);
    std::vector<Vec2> outline = rows.As<std::vector<Vec2>>();
    // Walks back over the authored points and appends their mirror images, which keeps the outline
    // in one continuous direction. Points on the axis are not doubled: (0, 1), (0.5, 0), (0, -1)
    // gains only (-0.5, 0).
    for (int i = Count(outline) - 1; symmetric && i >= 0; --i) {
        if (outline[i].x != 0) {
            outline.emplace_back(-outline[i].x, outline[i].y);
        }
    }
    return Slab(Curved(outline, node, true), node);
}

Piece Star(const Value& size, const Value& node, RandomStream&) {
    const Numbers numbers = ReadNumbers(size, 3, 3);
    // Two corners for every point of the star, with at least two points. Five points give ten
    // corners 36 degrees apart, which take the two radii in turn, beginning at the top with the
    // first.
    const int corners = 2 * std::max(RoundToInt(numbers[0]), 2);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(OnCircle(fullTurn * i / corners) * numbers[1 + i % 2]);
    }
    return Slab(outline, node);
}

Piece Disc(const Value& size, const Value& node, RandomStream&) {
    const Vec2 radii = size.As<Vec2>();
    const int rings = ReadCount(node, "rings", 1, 1);
    const float hole = node.Get("hole", 0.0f);
    std::vector<Vec4> sections;
    for (int i = 0; i <= rings; ++i) {
        const float share = Lerp(1, hole, static_cast<float>(i) / rings);
        // Runs from the rim inwards to the hole. The height follows a parabola: with `bulge` 0.2
        // the rim is at 0, halfway in is at 0.15 and the centre at 0.2.
        sections.emplace_back(node.Get("bulge", 0.0f) * (1 - share * share), radii.x * share, radii.y * share, 0);
    }
    Piece piece = Stack(sections, node, false);
    // Swaps y and z, so that the disc stacked upwards faces along z, as the flat shapes of Slab
    // do.
    piece.Transform(Mat4({1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}));
    return piece;
}

Piece Plane(const Value& size, const Value& node, RandomStream&) {
    const Vec2 extent = size.As<Vec2>();
    const IVec2 cells = glm::max(IVec2(node.Get("cells", Vec2(1))), 1);
    std::vector<Ring> rows(cells.y + 1);
    for (int z = 0; z <= cells.y; ++z) {
        // x runs from high to low because that order makes the joined rows face upwards.
        for (int x = cells.x; x >= 0; --x) {
            const Vec2 place = (Vec2(x, z) / Vec2(cells) - 0.5f) * extent;
            rows[z].emplace_back(place.x, 0, place.y);
        }
    }
    Piece piece;
    piece.AddSkin(rows, false);
    return piece;
}

Piece Leaf(const Value& size, const Value& node, RandomStream&) {
    const Numbers numbers = ReadNumbers(size, 2, 2);
    const int rings = ReadCount(node, "rings", 3, 2);
    const float droop = node.Get("droop", 40.0f);
    const float fold = node.Get("fold", 20.0f);
    const float notch = node.Get("notch", 0.0f);
    // The exponent that bends t so that `widest` lands on 0.5, where the sine below peaks: 0.25
    // gives 0.5, since the root of 0.25 is 0.5. The clamp keeps both logarithms away from 0 and
    // infinity.
    const float skew = std::log(0.5f) / std::log(Clamp(node.Get("widest", 0.4f), 0.05f, 0.95f));
    const float stride = numbers[0] / rings;

    std::vector<Ring> rows;
    Vec3 rib;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        const Quat pitch = AngleAxis(droop * t, Axis::right);
        const bool tooth = i % 2 == 1;
        // Odd rows are the teeth and keep their full width, while even rows are drawn in by
        // `notch`. The last row is set to 0 outright, so that the tip is an exact point.
        const float half = i == rings ? 0 : numbers[1] / 2 * Sin(180 * std::pow(t, skew)) * (tooth ? 1 : 1 - notch);
        // The fold lowers the edges below the rib, and teeth also lean forward.
        const Vec3 edge(half * Cos(fold), -half * Sin(fold), tooth ? notch * stride * 1.5f : 0);
        const Vec3 offset = half > 0 ? pitch * edge : Vec3();
        rows.push_back({rib + offset, rib, rib + offset * Vec3(-1, 1, 1)});
        // Steps in the direction halfway to the next row, which follows the curve more evenly than
        // the angle at either end. Droop 40 over 4 rings steps at 5, 15, 25 and 35 degrees.
        rib += AngleAxis(droop * (t + 0.5f / rings), Axis::right) * Axis::forward * stride;
    }
    Piece piece;
    piece.AddSkin(rows, false);
    return piece;
}

Piece Icosahedron() {
    // The two rings of five lie at this height with twice it as radius, which puts them on the
    // unit sphere: 0.2 + 0.8 = 1. Rock relies on that size.
    const float height = 1 / std::sqrt(5.0f);
    Piece piece;
    for (int i = 0; i < 10; ++i) {
        // Even points belong to the lower ring and odd ones to the upper. The faces below refer to
        // them by number, so these ten must be added first.
        const Vec2 around = OnCircle(fullTurn * i / 10) * 2.0f * height;
        piece.AddPoint({around.x, i % 2 == 0 ? -height : height, around.y});
    }
    const int bottom = piece.AddPoint(Axis::down);
    const int top = piece.AddPoint(Axis::up);
    for (int low = 0; low < 10; low += 2) {
        const int high = low + 1, nextLow = (low + 2) % 10, nextHigh = (low + 3) % 10;
        piece.faces.push_back({{low, nextLow, high}});
        piece.faces.push_back({{high, nextLow, nextHigh}});
        piece.faces.push_back({{bottom, nextLow, low}});
        piece.faces.push_back({{top, high, nextHigh}});
    }
    return piece;
}

// Cuts each triangle into four and pushes the new midpoints out to the unit sphere, so 20 faces
// become 80.
Piece Quartered(const Piece& coarse) {
    Piece fine;
    for (const Piece::Face& face : coarse.faces) {
        const int first = Count(fine.points);
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = coarse.points[face.corners[i]].position;
            fine.AddPoint(corner);
            fine.AddPoint(Normalised(corner + coarse.points[face.corners[(i + 1) % 3]].position));
            // Corners have even places and midpoints odd ones, which gives the corner faces (0, 1,
            // 5), (2, 3, 1) and (4, 5, 3), all turning the same way as the original.
            fine.faces.push_back({{first + 2 * i, first + 2 * i + 1, first + (2 * i + 5) % 6}});
        }
        fine.faces.push_back({{first + 1, first + 3, first + 5}});
    }
    // Neighbouring faces have added their own copies of shared points. Unless these are merged,
    // Rock would push them apart and tear the surface open.
    fine.Weld();
    return fine;
}

Piece Rock(const Value& size, const Value& node, RandomStream& random) {
    Piece piece = Icosahedron();
    // Each level multiplies the faces by four, so the limit of 3 means at most 20 * 64 = 1280.
    const int detail = std::min(ReadCount(node, "detail", 0, 0), 3);
    for (int i = 0; i < detail; ++i) {
        piece = Quartered(piece);
    }
    const float rough = node.Get("rough", 0.2f);
    const Quat turn = FromToRotation(Axis::up, random.Direction());
    for (Piece::Point& point : piece.points) {
        // Finer meshes have shorter edges, so the push shrinks with `detail`: rough 0.2 moves
        // points by 0.05 at detail 3.
        const Vec3 push = random.Direction() * rough / static_cast<float>(detail + 1);
        point.position = turn * (point.position + push);
    }

    // Finer rocks get a few broad flat faces, as if chipped.
    const int chips = detail == 0 ? 0 : 7;
    for (int i = 0; i < chips; ++i) {
        const Vec3 normal = random.Direction();
        const float distance = 1 - rough * random.Float(0.5f, 1.5f);
        for (Piece::Point& point : piece.points) {
            // Presses the points beyond the plane onto it, which flattens the spot without
            // changing the faces. Rough 0.2 puts the planes 0.7 to 0.9 from the centre.
            point.position -= normal * std::max(glm::dot(point.position, normal) - distance, 0.0f);
        }
    }
    // Scaling comes last, since the chips above are measured against a rock of radius 1.
    piece.Transform(ComposeMatrix({}, {}, size.As<Vec3>()));
    return piece;
}

}  // namespace

std::span<const ShapeKind> ShapeKinds() {
    // Static, so the span stays valid after the return. Entries that stop early take the defaults
    // of ShapeKind: colours along y, and one side only.
    static const ShapeKind kinds[] = {
        {"box", Box, {"bevel", "rings"}},
        {"sphere", Sphere, {"sides", "rings", "square", "arc"}},
        {"dome", Dome, {"sides", "rings", "square", "arc", "ends"}},
        {"cylinder", Cylinder, {"sides", "rings", "square", "arc", "ends", "bevel"}},
        {"cone", Cone, {"sides", "rings", "square", "arc", "ends", "bevel"}},
        {"lathe", Lathe, {"sides", "square", "arc", "ends", "curve"}},
        {"loft", Loft, {"sides", "square", "arc", "ends", "curve"}},
        {"torus", Torus, {"sides", "rings", "square", "arc"}},
        {"tube", Tube, {"radius", "sides", "square", "ends", "curve", "flat", "up"}, "along"},
        {"limb", Limb, {"radius", "sides", "square", "ends", "curve", "flat", "up"}, "along"},
        {"extrude", Extrude, {"depth", "bevel", "curve", "symmetric"}},
        {"star", Star, {"depth", "bevel"}},
        {"disc", Disc, {"sides", "rings", "square", "arc", "hole", "bulge"}},
        {"plane", Plane, {"cells"}, "z"},
        {"leaf", Leaf, {"rings", "droop", "fold", "notch", "widest"}, "along", true},
        {"rock", Rock, {"detail", "rough"}},
    };
    return kinds;
}
