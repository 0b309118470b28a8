#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// +x right, +y up, +z forward. Angles are degrees. Vectors start at zero and rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float pi = 3.14159265358979f;

/// Unit directions.
struct Axis {
    static constexpr Vec3 right{1, 0, 0}, left{-1, 0, 0};
    static constexpr Vec3 up{0, 1, 0}, down{0, -1, 0};
    static constexpr Vec3 forward{0, 0, 1}, back{0, 0, -1};
};

/// Channels from 0 to 1, as shown on screen; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::forward;
};

/// Unlike `std::clamp`, it is defined when `low` exceeds `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// These clamp t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec4 Lerp(Vec4 a, Vec4 b, float t);
Color Lerp(Color a, Color b, float t);
Quat Lerp(Quat a, Quat b, float t);  ///< Normalised, the short way round.
Quat Slerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);
float SmoothStep(float a, float b, float t);

float InverseLerp(float a, float b, float value);  ///< 0..1; 0 when a equals b.
float Repeat(float value, float length);           ///< Wraps into 0..length.
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  ///< -180..180.
bool Approximately(float a, float b);
int RoundToInt(float value);  ///< Halves go to the even neighbour.
int FloorToInt(float value);
int CeilToInt(float value);
/// Towards zero. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
int TruncateToInt(double value);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

template <class Vector>
float SqrLength(Vector v) {
    return glm::dot(v, v);
}
// A near-zero vector gives zero.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);
float Angle(Vec3 a, Vec3 b);  ///< 0..180.
float Angle(Quat a, Quat b);

/// Rolls about z, pitches about x (positive is down), then yaws about y (positive turns +z towards +x).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  ///< Each angle in 0..360.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);  ///< The identity for a zero direction.
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
