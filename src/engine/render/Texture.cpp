#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/scene/Schema.h"

REGISTER_TYPE(Texture);

void Texture::Load(const Value& document, const Loader&) {
    const Format stored = document.Get("coverage", false) ? Format::Coverage : Format::Rgba;
    Reset(IVec2(document.Require("size").As<Vec2>()), stored, document.Require("pixels").Data());
    repeats = document.Get("repeats", false);
    mipmaps = document.Get("mipmaps", false);
}

void Texture::Reset(IVec2 newSize, Format newFormat, std::vector<uint8_t> newPixels) {
    format = newFormat;
    const size_t byteCount = static_cast<size_t>(newSize.x) * static_cast<size_t>(newSize.y) * BytesPerPixel();
    if (newSize.x < 0 || newSize.y < 0 || (!newPixels.empty() && newPixels.size() != byteCount)) {
        throw Error("The pixels of texture '{}' do not match its size", name);
    }
    size = newSize;
    pixels = std::move(newPixels);
    pixels.resize(byteCount);
    texture.Release();
}

void Texture::Write(IVec2 corner, IVec2 blockSize, std::span<const uint8_t> block) {
    const size_t rowBytes = static_cast<size_t>(blockSize.x) * BytesPerPixel();
    const IVec2 end = corner + blockSize;
    if (corner.x < 0 || corner.y < 0 || end.x > size.x || end.y > size.y || block.size() < rowBytes * blockSize.y) {
        throw Error("A block of pixels does not fit texture '{}'", name);
    }
    for (int row = 0; row < blockSize.y; ++row) {
        const size_t start = (static_cast<size_t>(corner.y + row) * size.x + corner.x) * BytesPerPixel();
        std::copy_n(block.begin() + row * rowBytes, rowBytes, pixels.begin() + start);
    }
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, corner.y) : corner.y;
    endStaleRow = std::max(endStaleRow, end.y);
}

void Texture::Bind() const {
    const bool created = texture.Exists();
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    if (!created) {
        const bool coverage = format == Format::Coverage;
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, coverage ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        if (coverage) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
        firstStaleRow = 0;
        endStaleRow = size.y;
    }
    if (firstStaleRow < endStaleRow) {
        Upload();
    }
}

void Texture::Upload() const {
    const size_t start = static_cast<size_t>(firstStaleRow) * size.x * BytesPerPixel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, size.x, endStaleRow - firstStaleRow,
                    format == Format::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data() + start);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    firstStaleRow = endStaleRow = 0;
}
