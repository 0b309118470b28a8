/*
 * Keeps coloured elements in step with one selected index per category. An element registers under
 * its category when enabled and at once applies its palette entry for the current index;
 * SetColorIndex later reaches it through the registry. The base class picks the colour, and each
 * subclass only writes it to the component beside it. Registration ends at destruction, not at
 * disabling.
 */
#include "ui/framework/ColorVariant.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Renderer.h"

void ColorVariant::Describe(Schema<ColorVariant>& schema) {
    schema.Field("enumType", &ColorVariant::enumType).Field("variants", &ColorVariant::variants);
}

// The index may have changed before this element was registered, so it takes the current colour
// here instead of waiting for the next change.
void ColorVariant::OnEnable() {
    ColorVariantManager::RegisterColorVariant(enumType, *this);
    RefreshColor();
}

void ColorVariant::OnDestroy() {
    ColorVariantManager::UnregisterColorVariant(enumType, *this);
}

void ColorVariant::RefreshColor() {
    ApplyColor(At(variants, ColorVariantManager::GetColorIndex(enumType)));
}

void ImageColorVariant::Describe(Schema<ImageColorVariant>& schema) {
    schema.Base<ColorVariant>();
}
REGISTER_TYPE(ImageColorVariant);

void ImageColorVariant::ApplyColor(Color color) {
    Get<Image>()->colour = color;
}

void TextColorVariant::Describe(Schema<TextColorVariant>& schema) {
    schema.Base<ColorVariant>();
}
REGISTER_TYPE(TextColorVariant);

void TextColorVariant::ApplyColor(Color color) {
    Get<Label>()->colour = color;
}

void SpriteRendererColorVariant::Describe(Schema<SpriteRendererColorVariant>& schema) {
    schema.Base<ColorVariant>();
}
REGISTER_TYPE(SpriteRendererColorVariant);

void SpriteRendererColorVariant::ApplyColor(Color color) {
    Get<Renderer>()->tint = color;
}

void ColorVariantManager::SetColorIndex(ColorVariantCategories category, int index) {
    // The new index is stored before the refresh, which reads it back. Going from 0 to 2 recolours
    // the category; setting 2 again does nothing.
    if (std::exchange(At(variantTypeIndices, category), index) != index) {
        RefreshAll(category);
    }
}

void ColorVariantManager::RefreshAll(ColorVariantCategories category) {
    At(allColorVariants, category).ForEach([](ColorVariant& variant) { variant.RefreshColor(); });
}

void ColorVariantManager::RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    At(allColorVariants, category).Add(variant);
}

void ColorVariantManager::UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    At(allColorVariants, category).Remove(variant);
}
