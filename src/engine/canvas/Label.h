#pragma once

#include <memory>

#include "engine/canvas/Font.h"
#include "engine/canvas/Graphic.h"

struct TextBlock;

/// Which sides of a rectangle follow the size of what it holds.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// Text. It wraps, and shrinks until it fits its rectangle, so no translation is ever cut off.
/// Markup: <color=#rrggbb>, <size=80%>, <u>, <link>, each with its closing tag, and <br>.
class Label final : public Graphic {
public:
    NESTED_ENUM(Align, Left, Center, Right);
    NESTED_ENUM(VerticalAlign, Top, Middle, Bottom);

    static void Describe(Schema<Label>& schema);

    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void SetNumber(int64_t number);

    /// The visible text of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPosition);
    /// The size that the text is set in, after shrinking.
    float FittedSize();
    /// Whether the text is larger than its rectangle, in spite of wrapping and shrinking.
    bool Overflows();
    bool LacksAGlyph();

    /// Sizes its rectangle as `fit` asks, to no more than `room` wide.
    void FitRect(std::optional<float> room = {});
    void Paint(CanvasPainter& painter, const Area& area) override;

    std::string text;
    Ref<Font> font;
    float size = 28;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrink = true;
    bool upperCase = false;
    float lineSpacing = 1;
    Fit fit = Fit::None;
    float maxWidth = 480;  ///< Of a label that fits its width.

    // `colour`, the face colour and each line's gradient multiply on the letters; the alpha of `colour` fades it all.
    Color faceColour, gradientTop, gradientBottom;
    float outline = 0;  ///< A share of the size, as is `shadow`, the drop below the letters.
    float shadow = 0;
    Color outlineColour = Color::Black();
    Color shadowColour = Color::Black();

private:
    struct Cache;

    const TextBlock& Block(Vec2 box);
    Vec2 BoxFor(Vec2 rectSize) const;
    void Refit(Vec2 box);
    void PaintPass(CanvasPainter& painter, const Area& area, float growth, float drop, Color top, Color bottom,
                   bool styled);
    Vec2 LineOrigin(const TextBlock& block, size_t line, const Area& area) const;

    std::unique_ptr<Cache> cache;
    std::optional<float> roomInRow;
};
