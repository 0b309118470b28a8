#include "engine/canvas/Atlas.h"

#include <stb_image_resize.h>
#include <stb_rect_pack.h>

#include "engine/canvas/Picture.h"
#include "engine/canvas/Typeface.h"

namespace {

/// A page starts small, and doubles, wide first, when a frame alone shows more than it holds, until it is the largest.
constexpr IVec2 firstPageSize(1024);
constexpr int largestPageSide = 2048;
constexpr int largestPacked = 700;
constexpr int channels = 4;
constexpr uint8_t opaque = 255;

/// Bilinear filtering stays smooth down to about half size.
constexpr float leastPixelsPerTexel = 0.47f;
constexpr int mostHalvings = 4;
/// Small glyphs are drawn larger and filtered down, which keeps them sharp between whole pixels.
constexpr float oversampledBelow = 48;
constexpr float largestGlyph = 256;

size_t Offset(IVec2 size, int x, int y) {
    return static_cast<size_t>(y * size.x + x) * channels;
}

/// With the outermost pixels repeated once all round, so that filtering never reaches a neighbour.
std::vector<uint8_t> WithBorder(IVec2 size, std::span<const uint8_t> pixels) {
    std::vector<uint8_t> bordered;
    for (int y = -1; y <= size.y; ++y) {
        const uint8_t* row = &pixels[Offset(size, 0, Clamp(y, 0, size.y - 1))];
        const uint8_t* end = row + size.x * channels;
        bordered.insert(bordered.end(), row, row + channels);
        bordered.insert(bordered.end(), row, end);
        bordered.insert(bordered.end(), end - channels, end);
    }
    return bordered;
}

}  // namespace

struct Atlas::Page {
    explicit Page(IVec2 size) : size(size), skyline(size.x) {
        texture.Reset(size, Texture::Format::Rgba);
        Empty();
    }

    /// Forgets every patch, keeping the texture, whose old pixels nothing shows any more.
    void Empty() {
        stbrp_init_target(&packer, size.x, size.y, skyline.data(), Count(skyline));
        Add({1, 1}, std::vector<uint8_t>(channels, opaque), solid);
    }

    bool Add(IVec2 patchSize, std::span<const uint8_t> pixels, Patch& patch) {
        stbrp_rect place{};
        place.w = patchSize.x + 2;
        place.h = patchSize.y + 2;
        if (!stbrp_pack_rects(&packer, &place, 1)) {
            return false;
        }
        const IVec2 corner(place.x, place.y);
        texture.Write(corner, patchSize + 2, WithBorder(patchSize, pixels));
        patch = {texture, {Vec2(corner + 1) / Vec2(size), Vec2(corner + 1 + patchSize) / Vec2(size)}};
        return true;
    }

    IVec2 size;
    Texture texture;
    Patch solid;
    stbrp_context packer{};
    std::vector<stbrp_node> skyline;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    overflowed = false;
    fresh = false;
    if (pages.empty()) {
        pages.push_back(std::make_unique<Page>(firstPageSize));
    }
}

void Atlas::StartAfresh() {
    const IVec2 size = pages.front()->size;
    const bool grows = fresh && (size.x < largestPageSide || size.y < largestPageSide);
    overflowed = false;
    fresh = true;
    pictures.clear();
    glyphs.clear();
    pages.resize(1);
    if (grows) {
        pages.front() = std::make_unique<Page>(size.x < largestPageSide ? size * IVec2(2, 1) : size * IVec2(1, 2));
    } else {
        pages.front()->Empty();
    }
}

Atlas::Patch Atlas::Solid() {
    return pages.front()->solid;
}

Atlas::Patch Atlas::PatchOf(Picture& picture, float screenPixelsPerTexel) {
    const float tooFine = leastPixelsPerTexel / std::max(screenPixelsPerTexel, 1e-3f);
    const int halvings = Clamp(CeilToInt(std::log2(tooFine)), 0, mostHalvings);
    const IVec2 size = glm::max(picture.Size() >> halvings, 1);
    if (std::max(size.x, size.y) > largestPacked) {
        return {picture, {Vec2(0), Vec2(1)}};
    }
    const auto [entry, isNew] = pictures.try_emplace({picture.Handle().index, picture.Handle().generation, halvings});
    if (isNew && halvings == 0) {
        entry->second = Insert(size, picture.Pixels());
    } else if (isNew) {
        std::vector<uint8_t> smaller(Offset(size, 0, size.y));
        stbir_resize_uint8_generic(picture.Pixels().data(), picture.Size().x, picture.Size().y, 0, smaller.data(),
                                   size.x, size.y, 0, channels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
        entry->second = Insert(size, smaller);
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::GlyphOf(const Typeface& face, uint32_t glyph, float pixelSize, float outline) {
    // Sizes go in steps of a quarter of an octave, so a label that pulses needs only a few.
    const float wanted = Clamp(pixelSize < oversampledBelow ? pixelSize * 1.7f : pixelSize, 8.0f, largestGlyph);
    const int step = CeilToInt(std::log2(wanted) * 4);
    const auto [entry, isNew] = glyphs.try_emplace({face.id, glyph, step, RoundToInt(outline * 100)});
    if (!isNew) {
        return entry->second;
    }
    const float size = std::exp2(static_cast<float>(step) / 4);
    const Typeface::Drawn drawn = face.Draw(glyph, size, outline * size);
    if (drawn.coverage.values.empty()) {
        return entry->second;
    }
    const IVec2 padded = drawn.coverage.size + 2;
    std::vector<uint8_t> pixels;
    for (int y = padded.y - 1; y >= 0; --y) {
        for (int x = 0; x < padded.x; ++x) {
            pixels.insert(pixels.end(), channels, drawn.coverage.At(x - 1, y - 1));
        }
    }
    const IVec2 corner = drawn.topLeft + IVec2(-1, 1 - padded.y);
    entry->second = {Insert(padded, pixels), {Vec2(corner) / size, Vec2(corner + padded) / size}};
    return entry->second;
}

Atlas::Patch Atlas::Insert(IVec2 size, std::span<const uint8_t> pixels) {
    Patch patch;
    if (!pages.back()->Add(size, pixels, patch)) {
        // Only for this frame, unless it alone shows more than a page holds: the frame is painted again after
        // `StartAfresh`, and the new page's pixels are never sent.
        overflowed = true;
        pages.push_back(std::make_unique<Page>(pages.front()->size));
        pages.back()->Add(size, pixels, patch);
    }
    return patch;
}
