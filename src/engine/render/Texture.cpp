/*
 * Keeps a texture's pixels compressed in memory and sends them to the graphics card when it is
 * bound. Load and Reset replace the compressed pixels and release the card's copy, so the next
 * Bind allocates it again from them. Write touches only a queue of blocks, which the next Bind
 * sends after any allocation. Size, format and flags must be settled before that first Bind,
 * because Allocate fixes the storage, filter and wrapping from them.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <zlib.h>

#include "engine/scene/Schema.h"

REGISTER_TYPE(Texture);

std::vector<uint8_t> Texture::Compress(std::span<const uint8_t> pixels) {
    // The bound is the worst case; compress then lowers `length` to what it used, and only that
    // much is returned.
    uLongf length = compressBound(pixels.size());
    std::vector<uint8_t> packed(length);
    compress(packed.data(), &length, pixels.data(), pixels.size());
    return {packed.data(), packed.data() + length};
}

void Texture::Load(const Value& document, const Loader&) {
    // Reset comes first because it empties `compressed`. The document's pixels are packed already,
    // so they are stored as they are.
    Reset(IVec2(document.Require("size").As<Vec2>()),
          document.Get("coverage", false) ? Format::Coverage : Format::Rgba);
    compressed = document.Require("pixels").Data();
    repeats = document.Get("repeats", false);
    mipmaps = document.Get("mipmaps", false);
}

void Texture::Reset(IVec2 newSize, Format newFormat, const std::vector<uint8_t>& newPixels) {
    // Set before the check, since BytesIn counts by format: 2 by 2 pixels take 16 bytes as Rgba
    // but 4 as Coverage.
    format = newFormat;
    if (newSize.x < 0 || newSize.y < 0 || (!newPixels.empty() && newPixels.size() != BytesIn(newSize))) {
        throw Error("The pixels of texture '{}' do not match its size", name);
    }
    size = newSize;
    compressed = newPixels.empty() ? newPixels : Compress(newPixels);
    unsent.clear();
    texture.Release();
}

void Texture::Write(IVec2 corner, IVec2 blockSize, std::span<const uint8_t> block) {
    const IVec2 end = corner + blockSize;
    if (corner.x < 0 || corner.y < 0 || end.x > size.x || end.y > size.y || block.size() < BytesIn(blockSize)) {
        throw Error("A block of pixels does not fit texture '{}'", name);
    }
    // The bytes are copied, so the caller's block need not outlive the call.
    unsent.push_back({corner, blockSize, {block.begin(), block.end()}});
}

std::vector<uint8_t> Texture::Pixels() const {
    std::vector<uint8_t> pixels(BytesIn(size));
    uLongf length = pixels.size();
    // With nothing stored the zeros stand, which is the transparent picture that Reset promises.
    // `length` goes in as the room there is, and data that unpacks to more is an error.
    if (!compressed.empty() && uncompress(pixels.data(), &length, compressed.data(), compressed.size()) != Z_OK) {
        throw Error("The pixels of texture '{}' are damaged", name);
    }
    return pixels;
}

void Texture::Bind() const {
    // Asked before the name is fetched, to tell a texture that still needs its storage from one
    // that only has blocks waiting.
    const bool created = texture.Exists();
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    if (created && unsent.empty()) {
        return;
    }
    // GL otherwise expects each row to start at a multiple of 4 bytes, which would skew a Coverage
    // texture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!created) {
        Allocate();
    }
    // The exchange empties the queue, so each block is sent once. They go in the order written,
    // and a later one wins where they overlap.
    for (const Block& block : std::exchange(unsent, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.corner.x, block.corner.y, block.size.x, block.size.y,
                        format == Format::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, block.pixels.data());
    }
    // Last, because the smaller levels are computed from the pixels just sent.
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

size_t Texture::BytesIn(IVec2 area) const {
    return static_cast<size_t>(area.x) * static_cast<size_t>(area.y) * (format == Format::Rgba ? 4 : 1);
}

void Texture::Allocate() const {
    const bool coverage = format == Format::Coverage;
    const GLenum layout = coverage ? GL_RED : GL_RGBA;
    if (compressed.empty()) {
        // Transparent all over, sent a band of rows at a time: a page of the canvas's atlas is 16 MB, and a whole
        // picture's worth of zeros would stay with the allocator after it was sent.
        constexpr size_t bandBytes = 256 << 10;
        // Null reserves storage with undefined contents, hence the zeros sent below.
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                     nullptr);
        // An Rgba row of 2048 pixels is 8192 bytes, so a band has 32 rows and a square page takes
        // 64 bands. The inner maximum avoids dividing by zero for an empty width; the outer one
        // keeps the loop advancing when a row exceeds a band.
        const int rows =
            std::max(std::min(static_cast<int>(bandBytes / std::max<size_t>(BytesIn({size.x, 1}), 1)), size.y), 1);
        const std::vector<uint8_t> zeros(BytesIn({size.x, rows}));
        for (int y = 0; y < size.y; y += rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(rows, size.y - y), layout, GL_UNSIGNED_BYTE,
                            zeros.data());
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                     Pixels().data());
    }
    // A chain of mipmaps adds a third.
    texture.Hold(BytesIn(size) * (mipmaps ? 4 : 3) / 3);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (coverage) {
        // Red is repeated in the other channels, so a byte of 128 reads as premultiplied white at
        // about half opacity.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}
