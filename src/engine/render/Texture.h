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

    /// Reads `size` and `pixels` (RGBA bytes), and the flags `coverage`, `repeats` and `mipmaps` if they are there.
    void Load(const Value& document, const Loader& loader) override;

    IVec2 Size() const { return size; }
    /// Without `newPixels` it is transparent all over.
    void Reset(IVec2 newSize, Format newFormat, std::vector<uint8_t> newPixels = {});
    /// Replaces a block of pixels, given row by row without gaps.
    void Write(IVec2 corner, IVec2 blockSize, std::span<const uint8_t> block);
    std::span<const uint8_t> Pixels() const { return pixels; }

    /// Binds it to the current texture unit.
    virtual void Bind() const;

    bool repeats = false;
    bool mipmaps = false;  ///< Smoother when drawn small, and slower in software.

protected:
    IVec2 size;

private:
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    void Upload() const;

    Format format = Format::Rgba;
    std::vector<uint8_t> pixels;
    mutable GlName texture{GlName::Kind::Texture};
    mutable int firstStaleRow = 0, endStaleRow = 0;
};
