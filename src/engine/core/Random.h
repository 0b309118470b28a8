#pragma once

#include <cstdint>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

/// A small generator that gives the same numbers for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint32_t Next();
    int Int(int low, int high);                  ///< In [low, high); low when high <= low.
    float Float(float low = 0, float high = 1);  ///< Both ends are possible.
    Vec3 Direction();

private:
    uint64_t state;
};

/// The game's own stream. Whatever is only cosmetic draws from a `RandomStream` of its own.
class Random {
public:
    static void Seed(uint64_t seed) { stream = RandomStream(seed); }
    static int Int(int low, int high) { return stream.Int(low, high); }
    static float Float(float low = 0, float high = 1) { return stream.Float(low, high); }
    static Vec3 Direction() { return stream.Direction(); }

    /// Any one entry; an empty list raises an error.
    template <class List>
    static decltype(auto) Pick(List&& list) {
        return At(list, Int(0, Count(list)));
    }

private:
    static inline RandomStream stream;
};
