/*
 * Reads a two-number value as a range: x becomes Min, y Max.
 */
#include "foundation/core/RangeOfFloats.h"

#include "engine/core/Value.h"

void Read(const Value& value, RangeOfFloats& range) {
    const auto limits = value.As<Vec2>();
    range = {limits.x, limits.y};
}
