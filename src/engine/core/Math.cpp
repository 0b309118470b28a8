/*
 * Supplies stateless arithmetic for vectors, colours, boxes, angles and rotations. Callers deal in
 * degrees, and radians appear only around the trigonometry inside. Zero-length vectors and empty
 * ranges are mostly caught ahead of a division and given a fixed answer. The angle functions build
 * on Repeat, and the float-to-int conversions all end in TruncateToInt.
 */
#include "engine/core/Math.h"

#include <limits>

namespace {

constexpr float nearZero = 1e-5f;

template <class Vector>
Vector NormalisedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > nearZero ? v / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::length(to - from);
    // The zero test matters when maxStep is negative: the first test then fails even at the
    // target, and the division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing up with a nearly vertical direction gives a vector too short to normalise, so
    // forward takes over there. Expects a unit direction.
    return Normalised(glm::cross(std::abs(direction.y) < 0.99f ? Axis::up : Axis::forward, direction));
}

float WrapDegrees(float radians) {
    constexpr float noise = 1e-4f;  // Keeps a rounding error below zero from reading as 360.
    const float degrees = glm::degrees(radians);
    // Takes an angle from atan2, within half a turn of zero: -90 becomes 270, while -0.00005
    // becomes 0.
    return degrees < -noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    // The absolute columns say how far each side of the box reaches along each world axis. A box
    // of size (2, 4, 6) turned 90 degrees about z gets size (4, 2, 6).
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(centre, reach * Size());
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Lerp(Color a, Color b, float t) {
    return Color::From(Lerp(a.Rgba(), b.Rgba(), t));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot means b is on the far
    // side, so its weight is negated to blend the short way round.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: Repeat(-30, 360) is 330. The clamp absorbs
    // rounding errors at either end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // Runs up and back down over twice the length: with length 3, a value of 4 gives 3 - |4 - 3| =
    // 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which is then returned as -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so no finite value except zero itself is approximately zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // A double holds both int limits exactly. A float would round the upper one to 2147483648, and
    // casting that is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 Normalised(Vec2 v) {
    return NormalisedOrZero(v);
}

Vec3 Normalised(Vec3 v) {
    return NormalisedOrZero(v);
}

float Angle(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    // The dot is the cosine of half the angle. Its absolute value treats a quaternion and its
    // negative alike, and the cap stops a rounding error above 1 from making acos return
    // not-a-number.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    if (level < 1e-3f) {  // Straight up or down: yaw and roll are one turn, and yaw takes it.
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalised(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalised(forward);
    if (forward == Vec3(0)) {
        return {};
    }
    const Vec3 right = Normalised(glm::cross(up, forward));
    // Zero when up is zero or parallel to forward; roll is then undetermined, and the direct turn
    // from +z is used.
    if (right == Vec3(0)) {
        return FromToRotation(Axis::forward, forward);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalised(from);
    to = Normalised(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors the sum and the cross product below both vanish, leaving no axis, so a
    // half turn about any perpendicular is used.
    if (cosine < -1 + 1e-6f) {
        return AngleAxis(180, AnyPerpendicular(from));
    }
    // This is the half-angle quaternion scaled by twice its cosine, which normalising removes. A
    // zero input gives (1, 0), the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
