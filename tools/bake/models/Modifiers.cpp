/*
 * Changes pieces in place: paints, deforms, carves, projects, outlines and mirrors them. Colour
 * lives on two levels, with gradients and spots on the points and bands, stripes and tops on the
 * faces, where a face's colour hides that of its points. Random numbers come from the stream
 * passed in, so adding, dropping or reordering a draw changes what later steps get from it.
 */
#include "bake/models/Modifiers.h"

#include <glm/gtc/noise.hpp>

#include "bake/models/Skeleton.h"
#include "engine/physics/TriangleTree.h"

namespace {

template <class Change>
void MovePoints(Pieces& pieces, Change&& change) {
    for (Piece& piece : pieces) {
        for (Piece::Point& point : piece.points) {
            change(point.position);
        }
    }
}

Color Sample(const std::vector<Color>& stops, float share) {
    // With three stops a share of 0.75 gives place 1.5, halfway between the last two. A single
    // stop gives place 0 for any share. The list must not be empty, which the palette sees to.
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    return Lerp(stops[FloorToInt(place)], stops[CeilToInt(place)], place - std::floor(place));
}

void PaintGradient(Piece& piece, const std::vector<Color>& stops, const Value& direction) {
    const Bounds bounds = BoundsOf(piece);
    const auto share = [&](const Piece::Point& point) {
        if (direction.Text() == "along") {
            return point.uv.y;
        }
        if (direction.Text() == "out") {
            // Measured in half sizes of the box, so the middle of a side is at 1 and a corner, at
            // about 1.7, is clamped to the last stop. The tiny minimum keeps a flat piece from
            // dividing by zero.
            return glm::length((point.position - bounds.Centre()) * 2.0f / glm::max(bounds.Size(), 1e-6f));
        }
        const int axis = ReadAxis(direction);
        return InverseLerp(bounds.min[axis], bounds.max[axis], point.position[axis]);
    };
    for (Piece::Point& point : piece.points) {
        point.colour = Sample(stops, share(point));
    }
}

/// Curls the y axis towards `axis`, by `degrees` over `height`.
void Bend(Vec3& position, int axis, float degrees, float bottom, float height) {
    // No angle would mean an infinite radius.
    if (degrees == 0 || height <= 0) {
        return;
    }
    // The radius makes the arc as long as the height was. For 90 degrees over a height of 2 it is
    // 1.27, and the top of the y axis ends up 1.27 to the side and 1.27 above the bottom. Negative
    // degrees give a negative radius, which curls the other way.
    const float radius = height / glm::radians(degrees);
    const float angle = (position.y - bottom) / radius;
    // Angle and reach are both taken before either coordinate is overwritten.
    const float reach = radius - position[axis];
    position[axis] = radius - reach * std::cos(angle);
    position.y = bottom + reach * std::sin(angle);
}

void Roughen(Pieces& pieces, const Value& noise, RandomStream& random) {
    const float amount = noise.IsList() ? noise[0].Float() : noise.Float();
    // A plain number is the amount, with a wavelength of four times that: 0.1 gives 0.4. A list
    // gives both.
    const float wavelength = noise.IsList() ? noise[1].Float() : amount * 4;
    if (amount == 0) {
        return;
    }
    // One start for all the pieces, so points in the same place move together and seams between
    // pieces stay closed.
    const Vec3 start = random.Direction() * 100.0f;
    MovePoints(pieces, [&](Vec3& position) {
        const Vec3 at = start + position / wavelength;
        // The three axes read the noise at places far apart, or each point would move along the
        // same diagonal.
        position += Vec3(glm::simplex(at), glm::simplex(at + 17.3f), glm::simplex(at - 31.7f)) * amount;
    });
}

Vec3 ReadDirection(const Value& word) {
    static const std::map<std::string, Vec3> directions{{"up", Axis::up},         {"down", Axis::down},
                                                        {"left", Axis::left},     {"right", Axis::right},
                                                        {"front", Axis::forward}, {"back", Axis::back}};
    const auto entry = directions.find(word.Text());
    if (entry == directions.end()) {
        word.Fail("expected up, down, left, right, front or back");
    }
    return entry->second;
}

// A spot is x, y, z, radius and colour. It has its full colour at the centre, half of it at half
// the radius and none from the radius on. Only points are coloured, so it shows no finer than they
// are spaced.
void PaintSpot(Piece& piece, const Value& spot, const Palette& palette) {
    const Vec3 centre(spot[0].Float(), spot[1].Float(), spot[2].Float());
    const float radius = spot[3].Float();
    const Color colour = palette.Single(spot[4]);
    for (Piece::Point& point : piece.points) {
        point.colour = Lerp(colour, point.colour, SmoothStep(0, 1, glm::distance(point.position, centre) / radius));
    }
}

}  // namespace

int ReadAxis(const Value& letter) {
    const size_t axis = std::string_view("xyz").find(letter.Text());
    // The length is checked too, because a search would also find "xy" or an empty text.
    if (letter.Text().size() != 1 || axis == std::string_view::npos) {
        letter.Fail("expected x, y or z");
    }
    return static_cast<int>(axis);
}

void Paint(Piece& piece, const Value& node, std::string_view defaultGradient, const Palette& palette,
           RandomStream& random) {
    const Value& direction = node.Has("gradient") ? node["gradient"] : Value(defaultGradient);
    // A pick goes before a colour. With neither, the points keep the colours they have.
    if (const Value* choices = node.Find("pick")) {
        PaintGradient(piece, palette.Gradient((*choices)[random.Int(0, Count(choices->Items()))]), direction);
    } else if (!node["colour"].IsNull()) {
        PaintGradient(piece, palette.Gradient(node["colour"]), direction);
    }
    for (const auto& [key, index] :
         {std::pair("bands", &Piece::Face::ring), std::pair("stripes", &Piece::Face::side)}) {
        if (node.Has(key)) {
            const std::vector<Color> colours = palette.Gradient(node[key]);
            for (Piece::Face& face : piece.faces) {
                // Colours repeat: of three, ring 4 takes the second. Stripes come after bands, so
                // they win where a node has both.
                face.colour = colours[face.*index % colours.size()];
            }
        }
    }
}

void Deform(Pieces& pieces, const Value& node, RandomStream& random) {
    // Measured once, before anything moves, so that heights mean the same for all points and steps
    // below.
    const Bounds bounds = BoundsOf(pieces);
    const Vec2 taper = node.Get("taper", Vec2(1));
    const Vec2 bend = node.Get("bend", Vec2());
    const Vec2 lean = node.Get("lean", Vec2());
    const float twist = node.Get("twist", 0.0f);
    // Lifts by where the lowest point was before bending: a bottom at -0.4 gives a lift of 0.4. It
    // is added after the bends, which still count from the old bottom.
    const float lift = node.Get("stand", false) ? -bounds.min.y : 0;
    MovePoints(pieces, [&](Vec3& position) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, position.y);
        // The bottom keeps its width and the top gets the full taper: 0.5 makes the middle 0.75 as
        // wide.
        const Vec2 width = Lerp(Vec2(1), taper, height);
        position = AngleAxis(twist * height, Axis::up) * (position * Vec3(width.x, 1, width.y));
        Bend(position, 0, bend.x, bounds.min.y, bounds.Size().y);
        Bend(position, 2, bend.y, bounds.min.y, bounds.Size().y);
        position += Vec3(lean.x * height, lift, lean.y * height);
    });
    if (node.Has("noise")) {
        Roughen(pieces, node["noise"], random);
    }
    for (const Value& plane : node["cut"].Items()) {
        for (Piece& piece : pieces) {
            // A plane is a normal and a distance along it, and what lies beyond is removed: (0, 1,
            // 0, 2) takes off all above y = 2. The hole is left open.
            piece.Cut(plane.As<Vec4>(), plane.As<Vec4>().w);
        }
    }
    // Points below the floor are flattened onto it, not cut off. Minus infinity leaves them all
    // alone.
    const float floor = node.Get("floor", -INFINITY);
    MovePoints(pieces, [floor](Vec3& position) { position.y = std::max(position.y, floor); });
}

void Touch(Pieces& pieces, const Value& node, const Palette& palette, RandomStream& random) {
    constexpr float droppedCosine = 0.9f;
    constexpr float topCosine = 0.6f;
    const float vary = node.Get("vary", 0.0f);
    for (Piece& piece : pieces) {
        const auto faces = [&](const Piece::Face& face, Vec3 direction, float cosine) {
            const Vec3 normal = piece.AreaNormal(face);
            // Scaling the limit by the length saves a normalisation, and a face without area never
            // matches, as 0 is not above 0.
            return glm::dot(normal, direction) > cosine * glm::length(normal);
        };
        for (const Value& word : node["drop"].Items()) {
            const Vec3 direction = ReadDirection(word);
            // The limit is about 26 degrees from the direction. Points stay behind without a face,
            // so the indices of the other faces hold.
            std::erase_if(piece.faces, [&](const Piece::Face& face) { return faces(face, direction, droppedCosine); });
        }
        for (const Value& spot : node["spots"].Items()) {
            PaintSpot(piece, spot, palette);
        }
        for (Piece::Face& face : piece.faces) {
            if (!node["top"].IsNull() && faces(face, Axis::up, topCosine)) {
                face.colour = palette.Single(node["top"]);
            }
            // Without variation nothing is drawn from the stream. At 0.1 the brightness is scaled
            // by 0.9 to 1.1.
            if (vary != 0) {
                face.brightness *= 1 + random.Float(-vary, vary);
            }
        }
    }
}

void Project(Pieces& pieces, const Pieces& surface, float facing) {
    const TriangleTree tree(TriangleCorners(surface));
    const Bounds bounds = BoundsOf(surface);
    const float reach = bounds.Size().z;
    for (Piece& piece : pieces) {
        // Pieces lying this close would otherwise darken the surface below them.
        piece.occludes = false;
        // For the back this mirrors z, so that heights point away from the surface there, and
        // turns the faces round to match.
        piece.Transform(ComposeMatrix({}, {}, {1, 1, facing}));
    }
    MovePoints(pieces, [&](Vec3& position) {
        const Vec3 middle(position.x, position.y, bounds.Centre().z);
        // The ray starts a full depth from the middle and ends as far behind it, so both ends are
        // outside the surface. For a depth of 1 it runs between 1 and -1, and a hit at a share of
        // 0.25 lies half a unit from the middle. A miss uses the middle plane.
        const Vec3 outside = middle + Axis::forward * facing * reach;
        const std::optional<TriangleTree::Hit> hit = tree.Cast(outside, middle * 2.0f - outside);
        position.z += hit ? Lerp(outside.z, 2 * middle.z - outside.z, hit->share) : middle.z;
    });
}

void MapFromFront(Pieces& pieces, float side) {
    for (Piece& piece : pieces) {
        for (Piece::Point& point : piece.points) {
            // For a side of 2, x from -1 to 1 becomes 0 to 1.
            point.uv = Vec2(point.position) / side + 0.5f;
        }
    }
}

void AddInk(Pieces& pieces, float width, Color colour) {
    // A corner moves further than a face does, to keep the line even, but a sharp one must not become a spike.
    constexpr float leastCosine = 0.5f;
    // Goes over a copy, as the hulls are added to the same list.
    for (Piece hull : Pieces(pieces)) {
        std::vector<Vec3> outwards(hull.points.size());
        std::vector<float> angles(hull.points.size());
        for (Piece::Face& face : hull.faces) {
            const Vec3 normal = hull.AreaNormal(face) / std::max(glm::length(hull.AreaNormal(face)), 1e-9f);
            const auto corner = [&](int i) { return hull.points[face.corners[i % 3]].position; };
            for (int i = 0; i < 3; ++i) {
                const float angle = Angle(Normalised(corner(i + 1) - corner(i)), Normalised(corner(i + 2) - corner(i)));
                outwards[face.corners[i]] += normal * angle;
                angles[face.corners[i]] += angle;
            }
            // Swapping two corners turns the face inside out. The normal and angles had to be read
            // from the old order first.
            face = {.corners = {face.corners[0], face.corners[2], face.corners[1]}, .colour = colour};
        }
        for (size_t i = 0; i < hull.points.size(); ++i) {
            // The more the faces round a point differ, the shorter their average normal. At the
            // corner of a cube it is 0.58, so the corner moves 1.73 widths and each side just one.
            // The limit caps this at two widths.
            const float cosine = glm::length(outwards[i]) / std::max(angles[i], 1.0f);
            hull.points[i].position += Normalised(outwards[i]) * (width / std::max(cosine, leastCosine));
        }
        // One normal for all faces round a point, no baked shade on the line, and no shadow from
        // the hull on the piece inside it.
        hull.creaseDegrees = 180;
        hull.glow = 1;
        hull.occludes = false;
        pieces.push_back(std::move(hull));
    }
}

void Mirror(Pieces& pieces, const Value& axes) {
    for (const char letter : axes.Text()) {
        Value word = std::string(1, letter);
        word.origin = axes.origin;
        Vec3 scale(1);
        scale[ReadAxis(word)] = -1;
        // Copies all that is there so far, earlier mirror images included: "xz" makes four of one
        // piece.
        for (Piece piece : Pieces(pieces)) {
            piece.Transform(ComposeMatrix({}, {}, scale));
            // Left and right swap only across x, so only then do the bones change sides.
            if (letter == 'x') {
                std::ranges::transform(piece.bones, piece.bones.begin(), OtherSide);
            }
            pieces.push_back(std::move(piece));
        }
    }
}
