#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// Text that code puts on the screen for one frame, over every canvas: read-outs for developers, which have no screen
/// of their own. Whatever is not shown again in the next frame is gone from its picture.
class ScreenLabels {
public:
    struct Style {
        float size = 20;  ///< Pixels.
        Color colour = Color::Black();
    };

    /// `corner` is the top left of the text's box, in pixels from the top left of the picture. It wraps in the box and
    /// is never shrunk, so a read-out keeps its size whatever it says.
    static void Show(Vec2 corner, Vec2 size, std::string_view text, const Style& style);

    /// The game loop calls these: before the frame's callbacks, and before the canvases are laid out.
    static void BeginFrame();
    static void Publish();
};
