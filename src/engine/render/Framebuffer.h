#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlName.h"

/// Colour and depth to draw into.
class Framebuffer {
public:
    /// Only one with sharp edges has a texture and can be scaled when it is copied.
    enum class Edges { Sharp, Smooth };

    explicit Framebuffer(Edges edges) : edges(edges) {}

    /// Directs drawing here. A change of size loses the contents.
    void Bind(IVec2 newSize);
    bool BindTexture();  ///< False when nothing was drawn yet.
    /// Stretches its colours over the whole of `target`, which is left bound.
    void CopyTo(Framebuffer& target, IVec2 targetSize);
    IVec2 Size() const { return size; }
    /// Gives its memory back; the next `Bind` makes it again, empty.
    void Release();

private:
    void Allocate();

    Edges edges;
    IVec2 size;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    GlName samples{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
};
