/*
 * Gives each layer one bit of a 32-bit word, so that a set of layers can be combined, inverted and
 * tested with plain bit operations. The operators build their results through `FromBits`, and the
 * two layer constructors share one shift.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/NamedEnum.h"

class Value;

/// What cameras and queries filter objects by. Values stay below `layerCount`.
NAMED_ENUM(Layer, Default = 0, Trigger = 2, Water = 4, UI = 5, Ground = 8, Environment, Obstacle, Pickup, Coins, PFX,
           Player, Character, Sky, Stage, Shadow = 18, Portrait, Chest, Map, Overlay);

constexpr int layerCount = 32;

/// A set of layers.
struct LayerMask {
    constexpr LayerMask() = default;
    // Implicit, so a single layer can stand wherever a mask is taken. Ground is 8 and gives 1u <<
    // 8 = 256. The layer must be below 32, since a longer shift is undefined.
    constexpr LayerMask(Layer layer) : bits(1u << ToInt(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            bits |= LayerMask(layer).bits;
        }
    }

    // Sets all 32 bits, those without a named layer included.
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    bool operator==(const LayerMask&) const = default;

    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    uint32_t bits = 0;
};

/// A list of layers, `all`, or `{except: [...]}`.
void Read(const Value& value, LayerMask& mask);
