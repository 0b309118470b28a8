/*
 * Builds and reshapes pieces, which are triangles that refer to shared points by index. Faces with
 * a common point move together and can share its normal, so new points on an edge are made once
 * for the faces on both sides. The order of corners decides which way a face looks, and each
 * operation keeps or flips it on purpose. Points may be left without a face, so bounds and
 * triangle lists go by the faces.
 */
#include "bake/models/Piece.h"

#include <map>
#include <numeric>

#include "engine/core/Error.h"

namespace {

/// Makes each point on an edge once, however many faces ask for it.
class EdgePoints {
public:
    explicit EdgePoints(Piece& piece) : piece(piece) {}

    int Between(int from, int to, float share) {
        // The key ignores direction, as neighbouring faces run along their common edge in opposite
        // ways. The first request sets the place and later shares are ignored, so callers must ask
        // for the same spot from either end. The count is the index that the new point is about to
        // get.
        const auto [entry, isNew] = made.try_emplace(std::minmax(from, to), Count(piece.points));
        if (isNew) {
            const Piece::Point a = piece.points[from];
            const Piece::Point b = piece.points[to];
            piece.points.push_back(
                {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share), Lerp(a.colour, b.colour, share)});
        }
        return entry->second;
    }

private:
    Piece& piece;
    std::map<std::pair<int, int>, int> made;
};

Piece::Face WithCorners(Piece::Face face, int a, int b, int c) {
    face.corners = {a, b, c};
    return face;
}

// The tip must turn the same way as the outline, and no other point may lie in or on its triangle.
// Points in the same place as a corner don't count, so an outline may pass through one spot twice.
bool IsEar(const Piece::Ring& outline, const std::vector<int>& left, size_t tip, Vec3 normal) {
    const Vec3 a = outline[left[(tip + left.size() - 1) % left.size()]];
    const Vec3 b = outline[left[tip]];
    const Vec3 c = outline[left[(tip + 1) % left.size()]];
    const auto turn = [normal](Vec3 p, Vec3 q, Vec3 r) { return glm::dot(glm::cross(q - p, r - p), normal); };
    if (turn(a, b, c) <= 0) {
        return false;
    }
    return std::ranges::none_of(left, [&](int index) {
        const Vec3& p = outline[index];
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

}  // namespace

int Piece::AddPoint(Vec3 position, Vec2 uv) {
    points.push_back({position, uv, Color::White()});
    return Count(points) - 1;
}

// Joins rings of points into a skin, with u running around and v from the first ring to the last.
// Needs at least two rings, all as long as the first.
void Piece::AddSkin(const std::vector<Ring>& rings, bool closed) {
    const int first = Count(points);
    const int around = Count(rings.front());
    // Four points make four sides if closed, but three if open.
    const int sides = closed ? around : around - 1;
    for (int ring = 0; ring < Count(rings); ++ring) {
        for (int side = 0; side < around; ++side) {
            AddPoint(rings[ring][side], Vec2(side, ring) / Vec2(sides, Count(rings) - 1));
        }
    }
    for (int ring = 0; ring + 1 < Count(rings); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int a = first + ring * around + side;
            // The last side of a closed ring wraps round: with four points a ring and no earlier
            // points, side 3 of ring 1 joins 7 to 4, and 11 to 8 above.
            const int b = first + ring * around + (side + 1) % around;
            // The diagonals lean the other way on the second half, so that a symmetric shape stays symmetric.
            if (2 * side < sides) {
                faces.push_back({{a, b, b + around}, ring, side});
                faces.push_back({{a, b + around, a + around}, ring, side});
            } else {
                faces.push_back({{a, b, a + around}, ring, side});
                faces.push_back({{b, b + around, a + around}, ring, side});
            }
        }
    }
}

void Piece::AddPolygon(const Ring& outline, int ring, float along) {
    const int first = Count(points);
    Vec3 normal;
    for (size_t i = 0; i < outline.size(); ++i) {
        AddPoint(outline[i], {0, along});
        // The sum of these signed triangles points the way the outline winds, even for a concave
        // one, where the parts outside cancel out.
        normal += glm::cross(outline[i] - outline[0], outline[(i + 1) % outline.size()] - outline[0]);
    }

    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        // The ear with the shortest base leaves the fewest slivers.
        std::optional<std::pair<float, size_t>> best;
        const auto before = [&](size_t tip) { return left[(tip + left.size() - 1) % left.size()]; };
        const auto after = [&](size_t tip) { return left[(tip + 1) % left.size()]; };
        for (size_t tip = 0; tip < left.size(); ++tip) {
            const float base = SqrLength(outline[before(tip)] - outline[after(tip)]);
            // The base is compared first, as the test for an ear walks over all the points left.
            if ((!best || base < best->first) && IsEar(outline, left, tip, normal)) {
                best = {base, tip};
            }
        }
        // An outline without area, for example, has no ear. The triangles cut so far are kept.
        if (!best) {
            return;
        }
        const size_t tip = best->second;
        faces.push_back({{first + before(tip), first + left[tip], first + after(tip)}, ring});
        // One corner goes with each triangle, so an outline of six points gives four.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

// Merges points that round to the same cell, 0.00005 wide. The first one keeps its uv and colour,
// and the rest are lost. Coordinates of 0 and 0.00001 fall into one cell (0 and 0.2), 0 and
// 0.00004 do not (0 and 0.8).
void Piece::Weld() {
    constexpr float cellsPerUnit = 20000;
    std::map<std::array<int, 3>, int> indexOfCell;
    std::vector<Point> kept;
    std::vector<int> newIndex;
    for (const Point& point : points) {
        const Vec3 cell = point.position * cellsPerUnit;
        const auto [entry, isNew] =
            indexOfCell.try_emplace({RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}, Count(kept));
        if (isNew) {
            kept.push_back(point);
        }
        newIndex.push_back(entry->second);
    }
    points = std::move(kept);
    for (Face& face : faces) {
        for (int& corner : face.corners) {
            corner = newIndex[corner];
        }
    }
    // A face with two corners in one cell has collapsed to a line or a point.
    std::erase_if(faces, [](const Face& face) {
        const auto [a, b, c] = face.corners;
        return a == b || b == c || c == a;
    });
}

void Piece::AddBackSides() {
    // The back gets points of its own. If it shared those of the front, opposite normals would
    // meet at each point and could cancel out. The copy of point i is at i + offset.
    const int offset = Count(points);
    for (const Point& point : std::vector(points)) {
        points.push_back(point);
    }
    for (const Face& face : std::vector(faces)) {
        const auto [a, b, c] = face.corners;
        faces.push_back(WithCorners(face, a + offset, c + offset, b + offset));
    }
}

// Halves faces across their longest edge until none is longer than `longest`, which must be above
// zero for this to end. An edge of 4 with a limit of 1.5 becomes 2, then 1.
void Piece::Split(float longest) {
    EdgePoints edgePoints(*this);
    for (size_t i = 0; i < faces.size();) {
        Face face = faces[i];
        const auto length = [&](int edge) {
            return glm::distance(points[face.corners[edge]].position, points[face.corners[(edge + 1) % 3]].position);
        };
        const int edge = std::max({0, 1, 2}, [&](int a, int b) { return length(a) < length(b); });
        // Moves on only when the face is short enough. After a split the first half is tested
        // again in place, and the second waits at the end of the list.
        if (length(edge) <= longest) {
            ++i;
            continue;
        }
        // Turns the longest edge to the front. Rotating keeps the winding, where a swap would flip
        // it.
        std::rotate(face.corners.begin(), face.corners.begin() + edge, face.corners.end());
        const auto [a, b, c] = face.corners;
        // The neighbour has the same edge, which is too long there as well, so it is split at this
        // same point sooner or later and no crack remains.
        const int middle = edgePoints.Between(a, b, 0.5f);
        faces[i] = WithCorners(face, a, middle, c);
        faces.push_back(WithCorners(face, middle, b, c));
    }
}

void Piece::Cut(Vec3 normal, float distance) {
    EdgePoints edgePoints(*this);
    const auto beyond = [&](int point) { return glm::dot(points[point].position, normal) - distance; };
    // Takes the old faces out, so that the list can be filled again while they are read.
    for (const Face& face : std::exchange(faces, {})) {
        std::vector<int> outline;
        for (int i = 0; i < 3; ++i) {
            const int from = face.corners[i];
            const int to = face.corners[(i + 1) % 3];
            if (beyond(from) <= 0) {
                outline.push_back(from);
            }
            // A point right on the plane gives 0 and is kept as it is, without a second one beside
            // it. From 1 beyond to 3 within, the new point is at 1 / (1 + 3) = 0.25.
            if (beyond(from) * beyond(to) < 0) {
                outline.push_back(edgePoints.Between(from, to, beyond(from) / (beyond(from) - beyond(to))));
            }
        }
        // A triangle that loses one corner leaves four points and so two faces. Fewer than three
        // points leave none.
        for (size_t i = 2; i < outline.size(); ++i) {
            faces.push_back(WithCorners(face, outline[0], outline[i - 1], outline[i]));
        }
    }
}

void Piece::Transform(const Mat4& matrix) {
    for (Point& point : points) {
        point.position = matrix * Vec4(point.position, 1);
    }
    // A mirroring matrix turns faces inside out, and swapping two corners turns them back.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (Face& face : faces) {
            std::swap(face.corners[1], face.corners[2]);
        }
    }
}

Vec3 Piece::AreaNormal(const Face& face) const {
    const Vec3 first = points[face.corners[0]].position;
    // Its length is twice the area of the face, and zero if the corners are in one line.
    return glm::cross(points[face.corners[1]].position - first, points[face.corners[2]].position - first);
}

Bounds BoundsOf(const Piece& piece) {
    // Starts inside out, so the first point sets both ends. Without a face it stays so, which
    // callers can test for, and it changes nothing when merged with other bounds.
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Piece::Face& face : piece.faces) {
        for (const int corner : face.corners) {
            bounds.Include(piece.points[corner].position);
        }
    }
    return bounds;
}

Bounds BoundsOf(const Pieces& pieces) {
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Piece& piece : pieces) {
        const Bounds own = BoundsOf(piece);
        bounds = {glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
    }
    return bounds;
}

std::vector<Vec3> TriangleCorners(const Pieces& pieces, bool Piece::*flag) {
    std::vector<Vec3> corners;
    for (const Piece& piece : pieces) {
        // Without a flag all pieces count.
        if (flag && !(piece.*flag)) {
            continue;
        }
        for (const Piece::Face& face : piece.faces) {
            for (const int corner : face.corners) {
                corners.push_back(piece.points[corner].position);
            }
        }
    }
    return corners;
}
