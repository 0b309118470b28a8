#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/canvas/Area.h"
#include "engine/core/Ref.h"

class Picture;
class Texture;
class Typeface;

/// Gathers pictures and glyphs on large textures, each at about the size at which it shows, so that a whole screen
/// takes few draw calls and needs no mipmaps.
class Atlas {
public:
    struct Patch {
        Ref<Texture> texture;
        Area uv;
    };
    struct Glyph {
        Patch patch;
        Area area;  ///< From the pen, in shares of the text's size.
    };

    Atlas();
    ~Atlas();

    /// No patch may be kept across this call, nor across `StartAfresh`.
    void BeginFrame();
    /// Whether a patch did not fit since the frame began, so that what was painted since should be painted again
    /// after `StartAfresh`.
    bool Overflowed() const { return overflowed; }
    /// Forgets every patch. Called again in the same frame, it makes the first page larger, unless it is the largest.
    void StartAfresh();

    /// A patch that is white all over.
    Patch Solid();
    Patch PatchOf(Picture& picture, float screenPixelsPerTexel);
    /// `outline` is a share of the size.
    const Glyph& GlyphOf(const Typeface& face, uint32_t glyph, float pixelSize, float outline);

private:
    struct Page;

    Patch Insert(IVec2 size, std::span<const uint8_t> pixels);

    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::tuple<uint32_t, uint32_t, int>, Patch> pictures;     ///< By handle and number of halvings.
    std::map<std::tuple<uint64_t, uint32_t, int, int>, Glyph> glyphs;  ///< By face, glyph, size and outline.
    bool overflowed = false;
    bool fresh = false;  ///< Started afresh in this frame.
};
