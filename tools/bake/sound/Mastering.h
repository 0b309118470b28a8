#pragma once

#include "bake/sound/Signal.h"
#include "engine/core/Value.h"

/// The document of a `SoundEvent`, with the fields that `source` sets and a variation for each take. Each take is
/// brought to `level` decibels, and folded into a loop unless `loopSeconds` is 0.
Value MasterEvent(const Value& source, std::vector<Take> takes, float level, double loopSeconds);
