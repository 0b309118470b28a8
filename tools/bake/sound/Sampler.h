#pragma once

#include "bake/sound/Notation.h"
#include "bake/sound/Signal.h"

/// Plays notes, timed in seconds, on a General MIDI instrument or on "drums": dry, in stereo, for `seconds` in all.
Take PlayNotes(const Value& instrument, const std::vector<Note>& notes, double seconds, float semitones = 0);
