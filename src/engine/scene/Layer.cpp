/*
 * Reads a layer mask from a single layer, the word "all", a list to join, or a map to invert.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Value.h"

void Read(const Value& value, LayerMask& mask) {
    if (value.IsMap()) {
        // `except` is read as a mask itself.
        mask = ~value.Require("except").As<LayerMask>();
    } else if (value.IsList()) {
        mask = {};
        for (const Value& layer : value.Items()) {
            mask = mask | layer.As<Layer>();
        }
    } else {
        mask = value == Value("all") ? LayerMask::All() : value.As<Layer>();
    }
}
