#pragma once

#include "engine/canvas/Markup.h"

class Font;
class Typeface;

/// Text set in lines. It is shaped once, in shares of its size, so trying another size only breaks the lines again.
struct TextBlock {
    struct Glyph {
        Typeface* face;  ///< Null for a line break.
        uint32_t id;
        float advance;
        Vec2 offset;
        Markup::Style style;
        bool mayStartLine;
        bool isSpace;
    };
    struct Line {
        size_t first, end;  ///< Glyphs; spaces at its end are left out.
        float width;
    };

    static constexpr float lineHeight = 1.2f;
    static constexpr float capitalHeight = 0.73f;

    TextBlock() = default;
    TextBlock(const Markup& markup, const Font& font, float tracking);

    /// Breaks only between words, so a long word can leave a line wider than `width`.
    void BreakLines(float width);
    /// Breaks into as many lines as there are now, but as even as they can be, so that no word is left on its own.
    void BalanceLines();
    /// From the top of the first line's letters to the bottom of the last's.
    Vec2 Extent(float lineSpacing) const;

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<std::string> links;
    float size = 0;  ///< Canvas units.

private:
    void AddLine(size_t first, size_t end);
};
