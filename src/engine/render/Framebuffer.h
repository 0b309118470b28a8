#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlName.h"

/// Colour and depth to draw into.
class Framebuffer {
public:
    /// Smooth edges take four samples a pixel, unless `SetSmoothSamples` chose one, when a filter smooths them after.
    /// Only one with a sample a pixel has a texture and can be scaled when it is copied.
    enum class Edges { Sharp, Smooth };
    /// One that only ever receives copies needs no depth.
    enum class Depth { Kept, None };

    explicit Framebuffer(Edges edges, Depth depth = Depth::Kept) : edges(edges), depthKept(depth == Depth::Kept) {}

    /// Directs drawing here. A change of size loses the contents.
    void Bind(IVec2 newSize);
    bool BindTexture();  ///< False when nothing was drawn yet.
    /// Stretches its colours over the whole of `target`, which is left bound.
    void CopyTo(Framebuffer& target, IVec2 targetSize) { CopyTo(target, targetSize, size); }
    /// The same with only the `part` of them at the bottom left, which must be the target's size when these are smooth.
    void CopyTo(Framebuffer& target, IVec2 targetSize, IVec2 part);
    IVec2 Size() const { return size; }
    /// Gives its memory back; the next `Bind` makes it again, empty.
    void Release();

    /// For smooth edges from the next `Bind` of each: 4, or 1.
    static void SetSmoothSamples(int samples) { smoothSamples = samples; }
    static int SmoothSamples() { return smoothSamples; }

private:
    static inline int smoothSamples = 4;

    int SamplesWanted() const { return edges == Edges::Smooth ? smoothSamples : 1; }
    void Allocate();

    Edges edges;
    bool depthKept;
    IVec2 size;
    int samplesMade = 1;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    GlName samples{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
};
