#include "engine/platform/Screen.h"

float Screen::Dpi() {
    constexpr float phoneWidthInches = 2.7f;
    return static_cast<float>(size.x) / phoneWidthInches;
}

void Screen::SetWindowSize(IVec2 pixels) {
    windowSize = glm::max(pixels, IVec2(1));
    // Anything up to a tablet's shape is filled; a wider window gets a phone's.
    const bool portrait = windowSize.x * 4 <= windowSize.y * 3;
    size = {portrait ? windowSize.x : std::max(1, windowSize.y * 9 / 16), windowSize.y};
}
