#pragma once

#include "bake/sound/Signal.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"

/// One sounding of a recipe's `wave` layer. In a loop, a layer without a `length` lasts the whole of it and ends as it
/// began.
Signal Synthesise(const Value& layer, float semitones, float loopSeconds, RandomStream& random);
