#pragma once

#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/GlName.h"

/// Pixels to draw with, their alpha premultiplied. The first pixel is at uv (0, 0), and the last at (1, 1).
class Texture : public Asset {
public:
    enum class Format {
        Rgba,
        Coverage  ///< One byte a pixel, drawn as white of that opacity.
    };

    /// What a baked document holds as its `pixels`. They stay compressed in memory, and are unpacked for each use.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> pixels);

    /// Reads `size` and `pixels`, and the flags `coverage`, `repeats` and `mipmaps` if they are there.
    void Load(const Value& document, const Loader& loader) override;

    IVec2 Size() const { return size; }
    /// Without `newPixels` it is transparent all over.
    void Reset(IVec2 newSize, Format newFormat, const std::vector<uint8_t>& newPixels = {});
    /// Replaces a block of pixels, given row by row without gaps.
    void Write(IVec2 corner, IVec2 blockSize, std::span<const uint8_t> block);
    /// As loaded or reset; what was written since is only on the graphics card.
    std::vector<uint8_t> Pixels() const;

    /// Binds it to the current texture unit.
    virtual void Bind() const;

    bool repeats = false;
    bool mipmaps = false;  ///< Smoother when drawn small, and slower in software.

protected:
    IVec2 size;

private:
    struct Block {
        IVec2 corner, size;
        std::vector<uint8_t> pixels;
    };

    size_t BytesIn(IVec2 area) const;
    void Allocate() const;

    Format format = Format::Rgba;
    std::vector<uint8_t> compressed;
    mutable std::vector<Block> unsent;
    mutable GlName texture{GlName::Kind::Texture};
};
