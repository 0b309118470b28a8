#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// One shape of a model under construction: triangles that share their points, and have no normals yet.
struct Piece {
    struct Point {
        Vec3 position;
        Vec2 uv;  ///< y runs from 0 to 1 along the shape.
        Color colour;
    };

    struct Face {
        std::array<int, 3> corners;  ///< Clockwise as seen from outside.
        int ring = 0;
        int side = 0;
        std::optional<Color> colour = {};  ///< Takes the place of the points' colours.
        float brightness = 1;
    };

    using Ring = std::vector<Vec3>;

    int AddPoint(Vec3 position, Vec2 uv = {});
    /// Joins rings of equal length. Seen from ahead, looking back along them, each must run clockwise.
    void AddSkin(const std::vector<Ring>& rings, bool closed);
    /// Fills an outline that lies in a plane and runs clockwise as seen from outside.
    void AddPolygon(const Ring& outline, int ring = 0, float along = 0);
    /// Merges points that coincide, and drops the faces that this leaves without an area.
    void Weld();
    /// Adds every face again, facing the other way.
    void AddBackSides();
    /// Halves edges until none is longer than `longest`.
    void Split(float longest);
    /// Removes what lies beyond the plane `dot(normal, p) = distance`.
    void Cut(Vec3 normal, float distance);
    void Transform(const Mat4& matrix);

    /// Twice the face's area long.
    Vec3 AreaNormal(const Face& face) const;

    std::vector<Point> points;
    std::vector<Face> faces;

    std::string name;
    std::vector<std::string> bones;  ///< A chain, from the body outwards.
    float jointWidth = 0;
    float creaseDegrees = 0;  ///< Faces that meet at a smaller angle are shaded as one surface.
    float glow = 0;
    Vec2 sway;  ///< At its start and at its end.
    int materialSlot = 0;
    bool occludes = true;
};

using Pieces = std::vector<Piece>;

Bounds BoundsOf(const Piece& piece);
Bounds BoundsOf(const Pieces& pieces);
/// Three corners a face, of all the pieces or of those with a flag set.
std::vector<Vec3> TriangleCorners(const Pieces& pieces, bool Piece::*flag = nullptr);
