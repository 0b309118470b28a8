#pragma once

#include "bake/sound/Signal.h"
#include "engine/core/Value.h"

/// An Ogg Vorbis file. The same take always gives the same bytes.
Value::Bytes EncodeVorbis(const Take& take);
