/*
 * Holds the typefaces of a font and picks one for each character, by what the face contains and
 * the current text language.
 */
#include "engine/canvas/Font.h"

#include <algorithm>

#include "engine/canvas/Typeface.h"
#include "engine/canvas/Unicode.h"
#include "engine/scene/Schema.h"

REGISTER_TYPE(Font);

// Defined here, where Typeface is complete, because destroying the unique pointers needs its full
// type.
Font::Font() = default;
Font::~Font() = default;

void Font::Load(const Value& document, const Loader&) {
    for (const Value& face : document.Require("faces").Items()) {
        faces.push_back(std::make_unique<Typeface>(face));
    }
}

Typeface& Font::FaceFor(char32_t character) const {
    Typeface* foreign = nullptr;
    for (const std::unique_ptr<Typeface>& face : faces) {
        if (!face->Has(character)) {
            continue;
        }
        if (face->language.empty() || face->language == Unicode::Language()) {
            return *face;
        }
        foreign = foreign ? foreign : face.get();
    }
    // When no face has the character the first one stands in, which is why Covers asks the chosen
    // face again.
    return foreign ? *foreign : *At(faces, 0);
}

bool Font::Covers(char32_t character) const {
    return FaceFor(character).Has(character);
}
