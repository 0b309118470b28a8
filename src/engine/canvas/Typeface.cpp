/*
 * Opens one font's bytes twice, in FreeType to draw and in HarfBuzz to shape. Both read `file` in
 * place, so it has to outlive `libraries`, which owns their handles. Shape turns text into glyph
 * ids with lengths, and Draw turns such an id into a bitmap. Scale and weight enter both, so that
 * spacing and drawing agree.
 */
#include "engine/canvas/Typeface.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace {

constexpr float subpixels = 64;  // FreeType's lengths are 26.6 fixed point.

uint64_t facesMade = 0;

}  // namespace

struct Typeface::Libraries {
    ~Libraries() {
        // Closing FreeType also closes the face it opened. A constructor that throws early leaves
        // null handles here, which both calls accept.
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

Typeface::Typeface(const Value& document)
    : id(++facesMade),
      language(document.Get("language", std::string())),
      file(document.Require("file").Data()),
      scale(document.Get("scale", 1.0f)),
      weight(document.Get("weight", 0.0f)),
      libraries(std::make_unique<Libraries>()) {
    if (FT_Init_FreeType(&libraries->freeType) != 0 ||
        FT_New_Memory_Face(libraries->freeType, file.data(), Count(file), 0, &libraries->face) != 0) {
        throw Error("A font's face cannot be read");
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file.data()), static_cast<unsigned>(file.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    libraries->shaper = hb_font_create(face);
    // The font keeps its own reference to the face, and the face to the blob, so both live on
    // until the font is destroyed.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Libraries is complete only in this file, and deleting it needs that. Members go in reverse
// order, so the handles close before `file` goes.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(libraries->face, character) != 0;
}

std::vector<Typeface::Shaped> Typeface::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), Count(text), 0, Count(text));
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.empty() ? "en" : language.c_str(), -1));
    // This fills in direction and script from the text, but leaves the language set above.
    hb_buffer_guess_segment_properties(buffer.get());
    // Thickened letters are spaced out, which a ligature would not follow.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(libraries->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The font's scale was left at its default, so positions come in design units. With 1000 units
    // to the em and a scale of 1, an advance of 500 becomes 0.5.
    const float unit = scale / libraries->face->units_per_EM;
    std::vector<Shaped> shaped;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& position = positions[i];
        // After shaping, `codepoint` holds a glyph id and `cluster` the index of its character.
        // The weight widens the advance, and half of it moves the glyph to keep it centred.
        shaped.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(position.x_advance) * unit + weight,
                          Vec2(position.x_offset, position.y_offset) * unit + Vec2(weight * 0.5f, 0)});
    }
    return shaped;
}

Typeface::Drawn Typeface::Draw(uint32_t glyph, float pixelSize, float outline) const {
    constexpr int onePixelAPoint = 72;
    FT_Face face = libraries->face;
    // At 72 dots an inch a point is a pixel, so 20 pixels at scale 1 are passed as 1280. A glyph
    // that fails to load comes back empty.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * scale * subpixels), onePixelAPoint, onePixelAPoint) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Drawn drawn{{IVec2(bitmap.width, bitmap.rows), {}}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int row = 0; row < drawn.coverage.size.y; ++row) {
        // Rows are copied one by one because the pitch may include padding, and copied at all
        // because the next load reuses this bitmap.
        const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        drawn.coverage.values.insert(drawn.coverage.values.end(), first, first + bitmap.width);
    }
    const float growth = weight * pixelSize + outline;
    if (growth > 0 && !drawn.coverage.values.empty()) {
        const int margin = CeilToInt(growth);
        // A growth of 1.3 takes a margin of 2, which moves the corner 2 pixels left and, with y
        // up, 2 up.
        drawn = {drawn.coverage.Grown(growth, margin), drawn.topLeft + IVec2(-margin, margin)};
    }
    return drawn;
}
