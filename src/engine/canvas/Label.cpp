/*
 * Sets text in a rectangle and draws it glyph by glyph. Painting, measuring and link lookup all go
 * through Block, which shapes the text again when its content, font, language, case or outline
 * changed, and breaks it into lines again when just the box or the fitting options did. BoxFor
 * supplies the box and LineOrigin the start of each line, so a link is looked up where its letters
 * are painted. Measures in a text block are shares of the font size and are multiplied by it on
 * use.
 */
#include "engine/canvas/Label.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/TextBlock.h"
#include "engine/canvas/Unicode.h"
#include "engine/scene/Schema.h"

namespace {

constexpr float unbounded = 1e6f;
constexpr float shrinkStep = 0.96f;
constexpr float smallestSize = 4;
constexpr float roundingSlack = 0.01f;
constexpr float trackingPerOutline = 0.25f;
constexpr float underlineDrop = 0.1f, underlineThickness = 0.07f;

}  // namespace

/// The set text, and what it was set from. Fields change without notice, so each use compares them.
struct Label::Cache {
    std::string text, language;
    Ref<Font> font;
    // The options that change the glyphs themselves: upper case and outline.
    std::tuple<bool, float> shapedWith;
    // The box, size, line spacing, wrap and shrink of the last fit; empty until the first one,
    // which forces a fit after each shaping.
    std::optional<std::tuple<Vec2, float, float, bool, bool>> fittedWith;
    TextBlock block;
};

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("size", &Label::size)
        .Field("align", &Label::align)
        .Field("verticalAlign", &Label::verticalAlign)
        .Field("wrap", &Label::wrap)
        .Field("shrink", &Label::shrink)
        .Field("upperCase", &Label::upperCase)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("fit", &Label::fit)
        .Field("maxWidth", &Label::maxWidth)
        .Field("faceColour", &Label::faceColour)
        .Field("gradientTop", &Label::gradientTop)
        .Field("gradientBottom", &Label::gradientBottom)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow)
        .Field("outlineColour", &Label::outlineColour)
        .Field("shadowColour", &Label::shadowColour)
        .Method("SetText", &Label::SetText);
}
REGISTER_TYPE(Label);

Label::Label() = default;
Label::~Label() = default;

void Label::SetNumber(int64_t number) {
    text = std::to_string(number);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPosition) {
    const std::optional<Vec2> point = CanvasQueries::ToLocal(*Owner(), screenPosition);
    const Area area = Rect::AreaOf(*Owner());
    const TextBlock& block = Block(BoxFor(area.Size()));
    // Widens the target above and below the capitals to the full line height, so that a press
    // between the letters' tops and the next line still counts.
    const float margin = (TextBlock::lineHeight - TextBlock::capitalHeight) * 0.5f * block.size;
    // The point is empty when the label is on no canvas or scaled to nothing; the loop is then
    // skipped.
    for (size_t line = 0; point && line < block.lines.size(); ++line) {
        Vec2 pen = LineOrigin(block, line, area);
        for (size_t i = block.lines[line].first; i < block.lines[line].end; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs[i];
            const Vec2 extent = Vec2(glyph.advance, TextBlock::capitalHeight) * block.size;
            if (glyph.style.link >= 0 && Area{pen - Vec2(0, margin), pen + extent + Vec2(0, margin)}.Contains(*point)) {
                return At(block.links, glyph.style.link);
            }
            pen.x += extent.x;
        }
    }
    return std::nullopt;
}

float Label::FittedSize() {
    return Block(BoxFor(Rect::AreaOf(*Owner()).Size())).size;
}

bool Label::Overflows() {
    const Vec2 box = BoxFor(Rect::AreaOf(*Owner()).Size());
    const TextBlock& block = Block(box);
    const Vec2 extent = block.Extent(lineSpacing) * block.size;
    return extent.x > box.x || extent.y > box.y;
}

bool Label::LacksAGlyph() {
    return std::ranges::any_of(Block(BoxFor(Rect::AreaOf(*Owner()).Size())).glyphs,
                               [](const TextBlock::Glyph& glyph) { return glyph.face && glyph.id == 0; });
}

void Label::FitRect(std::optional<float> room) {
    // Kept for later calls: BoxFor reads it, so painting uses the same box that the rectangle was
    // sized from. It must be set before Block is called here.
    roomInRow = room;
    Rect* rect = fit == Fit::None ? nullptr : Owner()->TryGet<Rect>();
    if (!rect) {
        return;
    }
    const TextBlock& block = Block(BoxFor(rect->Size()));
    // The outline sticks out on both sides, so the width gets it twice. The side being resized
    // plays no part in BoxFor, so the new extent does not cause another fit.
    const Vec2 extent = (block.Extent(lineSpacing) + Vec2(2 * outline, 0)) * block.size;
    if (fit != Fit::Height) {
        rect->SetExtent(0, extent.x);
    }
    if (fit != Fit::Width) {
        rect->SetExtent(1, extent.y);
    }
}

void Label::Paint(CanvasPainter& painter, const Area& area) {
    if (text.empty()) {
        return;
    }
    // White with the label's alpha: shadow and outline fade with the text but do not take on its
    // tint.
    const Color fade = Color::White().WithAlpha(colour.a);
    // Passes go from back to front. The shadow uses the outline's growth too, so it has the shape
    // of the outlined letters.
    if (shadow > 0) {
        PaintPass(painter, area, outline, shadow, shadowColour * fade, shadowColour * fade, false);
    }
    if (outline > 0) {
        PaintPass(painter, area, outline, 0, outlineColour * fade, outlineColour * fade, false);
    }
    PaintPass(painter, area, 0, 0, colour * faceColour * gradientTop, colour * faceColour * gradientBottom, true);
}

// Returns the cached block, fitted to the box. The reference lasts until a later call shapes the
// text anew, so it should not be held across changes to the label.
const TextBlock& Label::Block(Vec2 box) {
    const std::tuple shapedWith(upperCase, outline);
    // A label with no font of its own accepts the cached one, which saves looking up the default
    // on each use.
    if (!cache || cache->text != text || !cache->font || (font && cache->font != font) ||
        cache->shapedWith != shapedWith || cache->language != Unicode::Language()) {
        const Ref<Font> used = font ? font : Resources::Load<Font>(Font::defaultName);
        TextBlock block(Markup::Parse(text, upperCase), *used, outline * trackingPerOutline);
        cache = std::make_unique<Cache>(Cache{text, Unicode::Language(), used, shapedWith, {}, std::move(block)});
    }
    const std::tuple fittedWith(box, size, lineSpacing, wrap, shrink);
    // Fitting works on the shaped block in place, so a resized rectangle costs new line breaks but
    // no new shaping.
    if (cache->fittedWith != fittedWith) {
        cache->fittedWith = fittedWith;
        Refit(box);
    }
    return cache->block;
}

Vec2 Label::BoxFor(Vec2 rectSize) const {
    const bool freeWidth = fit == Fit::Width || fit == Fit::Both;
    const bool freeHeight = fit == Fit::Height || fit == Fit::Both;
    // A free width is limited by the smaller of the maximum and the room in the row: 480 and 300
    // give 300. The slack keeps a rectangle sized exactly to its text from wrapping or shrinking
    // it through rounding.
    return Vec2(freeWidth ? std::min(maxWidth, roomInRow.value_or(maxWidth)) : rectSize.x,
                freeHeight ? unbounded : rectSize.y) +
           roundingSlack;
}

void Label::Refit(Vec2 box) {
    TextBlock& block = cache->block;
    // Each step takes 4 percent off: 28, 26.88, about 25.8. The loop ends at the first size that
    // fits or once the size is no longer above the smallest, so even text that cannot fit comes to
    // an end.
    for (block.size = std::max(size, smallestSize);; block.size *= shrinkStep) {
        // The box in units of the font size, less the outline. A width of 280 is 10 units at size
        // 28 and about 10.4 at 26.88, so lines have to be broken again at each step.
        const Vec2 room = box / block.size - Vec2(2 * outline, 0);
        block.BreakLines(wrap ? room.x : unbounded);
        const Vec2 extent = block.Extent(lineSpacing);
        if (!shrink || block.size <= smallestSize || (extent.x <= room.x && extent.y <= room.y)) {
            // Done after the size is settled, since the loop breaks the lines anew for each size.
            block.BalanceLines();
            return;
        }
    }
}

void Label::PaintPass(CanvasPainter& painter, const Area& area, float growth, float drop, Color top, Color bottom,
                      bool styled) {
    const TextBlock& block = Block(BoxFor(area.Size()));
    for (size_t line = 0; line < block.lines.size(); ++line) {
        Vec2 pen = LineOrigin(block, line, area) - Vec2(0, drop * block.size);
        for (size_t i = block.lines[line].first; i < block.lines[line].end; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs[i];
            const float glyphSize = block.size * glyph.style.scale;
            // Markup colours belong to the face pass; shadow and outline stay uniform.
            const std::optional<Color> own = styled ? glyph.style.colour : std::nullopt;
            const auto paint = [&](const Area& shape, Vec2 at, const Atlas::Patch& patch) {
                const auto shade = [&](float y) {
                    // Runs from the baseline to the top of the capitals, so each line shows the
                    // whole gradient. A markup colour replaces it but still fades with the label.
                    return own ? own->WithAlpha(own->a * colour.a) : Lerp(bottom, top, y / TextBlock::capitalHeight);
                };
                painter.Quad({at + shape.min * glyphSize, at + shape.max * glyphSize}, patch, shade(shape.max.y),
                             shade(shape.min.y));
            };
            Atlas& atlas = painter.GetAtlas();
            const Atlas::Glyph& drawn =
                atlas.GlyphOf(*glyph.face, glyph.id, glyphSize * painter.PixelsPerUnit(), growth);
            paint(drawn.area, pen + glyph.offset * block.size, drawn.patch);
            if (glyph.style.underlined && styled) {
                // The advance already includes the glyph's own scale, and paint multiplies by it
                // again, so it is divided out here.
                const float width = glyph.advance / glyph.style.scale;
                paint({{0, -underlineDrop - underlineThickness}, {width, -underlineDrop}}, pen, atlas.Solid());
            }
            pen.x += glyph.advance * block.size;
        }
    }
}

Vec2 Label::LineOrigin(const TextBlock& block, size_t line, const Area& area) const {
    const Area room = area.Inset({outline * block.size, 0, outline * block.size, 0});
    const Vec2 extent = Vec2(block.lines[line].width, block.Extent(lineSpacing).y) * block.size;
    // Relies on the order of the enum values: 0, 1 and 2 become shares of 0, 0.5 and 1 of the free
    // space. The vertical one is turned round because y grows upwards, so Top gets 1.
    const Vec2 share = Vec2(ToInt(align), 2 - ToInt(verticalAlign)) * 0.5f;
    const Vec2 topLeft = room.min + (room.Size() - extent) * share + Vec2(0, extent.y);
    // Capitals are centred in the first line's share of the height.
    const float baseline = (1 + TextBlock::capitalHeight) * 0.5f;
    return topLeft - Vec2(0, baseline + static_cast<float>(line) * TextBlock::lineHeight * lineSpacing) * block.size;
}
