/*
 * Reads a render target's size and binds its resolved image, or a blank texture when that cannot
 * be bound.
 */
#include "engine/render/RenderTarget.h"

#include "engine/scene/Schema.h"

REGISTER_TYPE(RenderTarget);

void RenderTarget::Load(const Value& document, const Loader&) {
    document.AllowOnly({"size"});
    size = IVec2(document.Require("size").As<Vec2>());
}

void RenderTarget::Bind() const {
    if (!resolved.BindTexture()) {
        // One blank serves every target, made when first needed.
        static const Texture blank = [] {
            Texture texture;
            texture.Reset({1, 1}, Format::Rgba);
            return texture;
        }();
        blank.Bind();
    }
}
