#pragma once

#include <array>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

NAMED_ENUM(ColorVariantCategories, GemColorTypes, RarityColorTypes);
NAMED_ENUM(BubbleColorTypes, Blue, Purple, Red, Orange, Yellow, Green);
NAMED_ENUM(RarityColorTypes, Common, Rare, Epic);

/// Carries a palette, and shows the entry that is selected for its category.
class ColorVariant : public Component {
public:
    static void Describe(Schema<ColorVariant>& schema);

    void RefreshColor();

protected:
    virtual void ApplyColor(Color color) = 0;

private:
    void OnEnable() override;
    void OnDestroy() override;

    ColorVariantCategories enumType = ColorVariantCategories::GemColorTypes;
    std::vector<Color> variants;  ///< By the category's colour index.
};

/// Colours an image, whether it shows a picture or a texture.
class ImageColorVariant final : public ColorVariant {
public:
    static void Describe(Schema<ImageColorVariant>& schema);

private:
    void ApplyColor(Color color) override;
};

/// Colours a label.
class TextColorVariant final : public ColorVariant {
public:
    static void Describe(Schema<TextColorVariant>& schema);

private:
    void ApplyColor(Color color) override;
};

/// Colours something drawn in the world.
class SpriteRendererColorVariant final : public ColorVariant {
public:
    static void Describe(Schema<SpriteRendererColorVariant>& schema);

private:
    void ApplyColor(Color color) override;
};

/// The selected colour of each category, and the elements that follow it.
class ColorVariantManager {
public:
    static int GetColorIndex(ColorVariantCategories category) { return At(variantTypeIndices, category); }
    static void SetColorIndex(ColorVariantCategories category, int index);
    static void RefreshAll(ColorVariantCategories category);
    static void RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant);
    static void UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant);

private:
    static constexpr int categoryCount = 2;

    static inline std::array<Registry<ColorVariant>, categoryCount> allColorVariants;
    static inline std::array<int, categoryCount> variantTypeIndices{};
};
