#pragma once

#include "engine/audio/Audio.h"

/// For loops and warnings that must not pile up.
inline void PlayUnlessPlaying(std::string_view event) {
    if (!Audio::IsPlaying(event)) {
        Audio::Play(event);
    }
}
