#pragma once

#include "engine/render/Framebuffer.h"
#include "engine/render/Texture.h"

/// A texture that a camera draws into: `RenderTarget portrait: {size: [256, 256]}`. Its bottom row comes first.
class RenderTarget final : public Texture {
public:
    RenderTarget() = default;
    explicit RenderTarget(IVec2 pixels) { size = pixels; }

    void Load(const Value& document, const Loader& loader) override;
    void Bind() const override;

private:
    friend class FramePainter;

    Framebuffer drawn{Framebuffer::Edges::Smooth};
    mutable Framebuffer resolved{Framebuffer::Edges::Sharp, Framebuffer::Depth::None};
};
