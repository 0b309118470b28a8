/*
 * Copies one picture into another row by row, and writes a picture to disk as a PNG.
 */
#include "engine/render/Snapshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/Error.h"

void Snapshot::Paste(const Snapshot& other, IVec2 corner) {
    // Counting in ptrdiff_t keeps the products below from overflowing an int.
    for (ptrdiff_t y = 0; y < other.size.y; ++y) {
        std::copy_n(other.pixels.begin() + y * other.size.x, other.size.x,
                    pixels.begin() + (corner.y + y) * size.x + corner.x);
    }
}

void Snapshot::SavePng(const std::string& path) const {
    constexpr int channels = sizeof(PackedColour);
    // The last argument is the bytes from one row to the next, as rows have no padding.
    if (!stbi_write_png(path.c_str(), size.x, size.y, channels, pixels.data(), size.x * channels)) {
        throw Error("The picture {} could not be written.", path);
    }
}
