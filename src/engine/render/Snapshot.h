#pragma once

#include <string>
#include <vector>

#include "engine/render/Vertex.h"

/// A picture read back from the graphics card, top row first.
struct Snapshot {
    Snapshot() = default;
    Snapshot(IVec2 size, Color fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    PackedColour At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Copies another picture in, its top left at `corner`; it must fit.
    void Paste(const Snapshot& other, IVec2 corner);
    /// Raises an error when the file cannot be written.
    void SavePng(const std::string& path) const;

    IVec2 size;
    std::vector<PackedColour> pixels;
};
