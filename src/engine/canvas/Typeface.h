#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Coverage.h"
#include "engine/core/Value.h"

/// One font file: it shapes text and draws glyphs. Lengths are shares of the text's size.
class Typeface {
public:
    struct Shaped {
        uint32_t glyph;
        size_t character;  ///< Its place in the text.
        float advance;
        Vec2 offset;
    };
    struct Drawn {
        Coverage coverage;
        IVec2 topLeft;  ///< Pixels from the pen, y up.
    };

    explicit Typeface(const Value& document);
    ~Typeface();

    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::u32string_view text) const;
    /// `outline` thickens the glyph by that many pixels.
    Drawn Draw(uint32_t glyph, float pixelSize, float outline) const;

    const uint64_t id;           ///< Never reused, so that a cache can outlive the face.
    const std::string language;  ///< The one whose forms it has; empty for all.

private:
    struct Libraries;

    const Value::Bytes file;
    const float scale;   ///< Matches its letters to the other faces'.
    const float weight;  ///< Thickens every stroke, and rounds its corners.
    std::unique_ptr<Libraries> libraries;
};
