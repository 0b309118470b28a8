/*
 * Loads the texture first, then its extent, by default the texture's size, and slice.
 */
#include "engine/canvas/Picture.h"

#include "engine/scene/Schema.h"

REGISTER_TYPE(Picture);

void Picture::Load(const Value& document, const Loader& loader) {
    Texture::Load(document, loader);
    extent = document.Get("extent", Vec2(size));
    slice = document.Get("slice", Insets{});
}
