/*
 * Steps a 64-bit state and mixes it into 32-bit draws, from which the integers, floats and
 * directions are derived, so the order of calls decides the results.
 */
#include "engine/core/Random.h"

uint32_t RandomStream::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15ull;  // SplitMix64.
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomStream::Int(int low, int high) {
    if (high <= low) {
        return low;
    }
    const auto range = static_cast<uint64_t>(int64_t{high} - low);
    // Scales the draw by the range and keeps the upper half: for Int(0, 6), a draw of 2147483648
    // gives 3.
    return static_cast<int>(low + static_cast<int64_t>(Next() * range >> 32));
}

float RandomStream::Float(float low, float high) {
    constexpr uint32_t largest = (1u << 24) - 1;
    const float t = static_cast<float>(Next() & largest) / largest;
    return Clamp(low + (high - low) * t, std::min(low, high), std::max(low, high));
}

Vec3 RandomStream::Direction() {
    // An even height with an even angle covers the sphere evenly.
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}
