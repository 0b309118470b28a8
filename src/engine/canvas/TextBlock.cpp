/*
 * Shapes marked-up text into glyphs once, then breaks them into lines as often as a width is
 * tried. The constructor fills `glyphs` but no lines, so BreakLines has to run before BalanceLines
 * or Extent, which start from the lines it left.
 */
#include "engine/canvas/TextBlock.h"

#include "engine/canvas/Font.h"
#include "engine/canvas/Typeface.h"
#include "engine/canvas/Unicode.h"

TextBlock::TextBlock(const Markup& markup, const Font& font, float tracking) : links(markup.links) {
    const std::u32string_view text = markup.characters;
    const std::vector<bool> lineStarts = Unicode::LineStarts(text);
    const auto faceAt = [&](size_t i) { return text[i] == U'\n' ? nullptr : &font.FaceFor(text[i]); };

    for (size_t first = 0, end = 0; first < text.size(); first = end) {
        Typeface* face = faceAt(first);
        const Markup::Style& style = markup.styles[first];
        end = first + 1;
        if (!face) {
            glyphs.push_back({nullptr, 0, 0, {}, style, false, true});
            continue;
        }
        // A run has one face and one style, as Shape works within one face and the style's scale
        // applies to all it returns. A newline has no face, so it ends the run too.
        while (end < text.size() && faceAt(end) == face && markup.styles[end] == style) {
            ++end;
        }
        for (const Typeface::Shaped& shaped : face->Shape(text.substr(first, end - first))) {
            const size_t i = first + shaped.character;
            // Half the tracking goes before the glyph and half after it, so the letter stays
            // centred in its widened advance.
            glyphs.push_back({face, shaped.glyph, (shaped.advance + tracking) * style.scale,
                              (shaped.offset + Vec2(tracking * 0.5f, 0)) * style.scale, style, lineStarts[i],
                              text[i] == U' '});
        }
    }
}

void TextBlock::BreakLines(float width) {
    lines.clear();
    size_t first = 0, wordStart = 0;
    float pen = 0, penAtWord = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (!glyph.face) {
            // A line break closes its line even when that is empty, so two in a row leave a blank
            // line.
            AddLine(first, i);
            first = wordStart = i + 1;
            pen = 0;
            continue;
        }
        if (glyph.mayStartLine) {
            wordStart = i;
            penAtWord = pen;
        }
        pen += glyph.advance;
        // Spaces may run past the width, since AddLine trims them. At width 10, a word that began
        // at 7 and reaches 11 moves down, and the pen goes on from 4. Without an earlier word on
        // the line there is nowhere to break, and the word runs over.
        if (pen > width && !glyph.isSpace && wordStart > first) {
            AddLine(first, wordStart);
            first = wordStart;
            pen -= penAtWord;
        }
    }
    AddLine(first, glyphs.size());
}

void TextBlock::BalanceLines() {
    constexpr float precision = 0.25f;
    const size_t count = lines.size();
    // A binary search for the least width that needs no more lines than now. The widest present
    // line is enough, and the small extra keeps rounding from adding a line.
    float tooNarrow = 0, wideEnough = Extent(1).x + precision / 100;
    while (count > 1 && wideEnough - tooNarrow > precision) {
        const float width = (tooNarrow + wideEnough) / 2;
        BreakLines(width);
        (lines.size() > count ? tooNarrow : wideEnough) = width;
    }
    // The last width tried may have been too narrow, so the lines are broken again at one known to
    // do.
    BreakLines(wideEnough);
}

Vec2 TextBlock::Extent(float lineSpacing) const {
    float width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    // The first line counts as one size and each further one adds its spacing: three lines at
    // spacing 1 give 1 + 2 * 1.2 = 3.4.
    return {width, 1 + static_cast<float>(lines.size() - 1) * lineHeight * lineSpacing};
}

void TextBlock::AddLine(size_t first, size_t end) {
    while (end > first && glyphs[end - 1].isSpace) {
        --end;
    }
    float width = 0;
    for (size_t i = first; i < end; ++i) {
        width += glyphs[i].advance;
    }
    lines.push_back({first, end, width});
}
