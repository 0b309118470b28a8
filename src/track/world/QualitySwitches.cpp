/*
 * Fits renderers and objects to the current quality level, and sets a camera's draw distances by
 * layer. A higher level number means a lower quality. Levels are read at creation or on enable;
 * after that, only registered LowEndSwapMaterial instances follow a change, through
 * SwapMaterialsAndroid.
 */
#include "track/world/QualitySwitches.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "track/world/LowEndDevice.h"

void LowEndSwapMaterial::MaterialWithQualityLevels::Describe(Schema<MaterialWithQualityLevels>& schema) {
    schema.Field("materials", &MaterialWithQualityLevels::materials)
        .Field("qualityLevels", &MaterialWithQualityLevels::qualityLevels);
}

void LowEndSwapMaterial::Describe(Schema<LowEndSwapMaterial>& schema) {
    schema.Field("renderer", &LowEndSwapMaterial::renderer)
        .Field("materials", &LowEndSwapMaterial::materials)
        .Field("lowEndiOSMaterials", &LowEndSwapMaterial::lowEndiOSMaterials);
}
REGISTER_TYPE(LowEndSwapMaterial);

void LowEndSwapMaterial::SwapMaterialsAndroid(int newQualityLevel) {
    instances.ForEach([newQualityLevel](LowEndSwapMaterial& swapper) { swapper.Apply(newQualityLevel); });
}

void LowEndSwapMaterial::OnCreate() {
    // At the maximum level no lower quality is left to swap to, so the instance stays out of the
    // registry.
    if (LowEndDevice::currentQualityLevel < LowEndDevice::maxQualityLevel) {
        instances.Add(this);
    }
    Apply(LowEndDevice::currentQualityLevel);
}

void LowEndSwapMaterial::Apply(int qualityLevel) {
    for (const MaterialWithQualityLevels& entry : materials) {
        // The first match wins, so entries for the lowest quality must come first. With {3} before
        // {1}, level 3 takes the first entry and level 2 the second; the other way round, {1}
        // would also catch level 3. At level 0 neither matches and the renderer keeps its
        // materials.
        if (std::ranges::any_of(entry.qualityLevels, [qualityLevel](int level) { return level <= qualityLevel; })) {
            PutOn(entry.materials);
            return;
        }
    }
}

void LowEndSwapMaterial::PutOn(const std::vector<Ref<Material>>& replacements) {
    for (int slot = 0; slot < Count(replacements); ++slot) {
        renderer->SetSharedMaterial(At(replacements, slot), slot);
    }
}

void QualityDestroyer::Describe(Schema<QualityDestroyer>& schema) {
    schema.Field("qualityLevelToRemove", &QualityDestroyer::qualityLevelToRemove)
        .Field("disableImage", &QualityDestroyer::disableImage);
}
REGISTER_TYPE(QualityDestroyer);

void QualityDestroyer::OnEnable() {
    if (LowEndDevice::currentQualityLevel >= qualityLevelToRemove) {
        if (!disableImage) {
            Owner()->Destroy();
            return;
        }
        if (const Ref<Image> image = Get<Image>()) {
            image->SetEnabled(false);
        }
    }
    // The check is made once, so a later change of level does not reach this object.
    DestroyComponent();
}

void CustomLayerClipping::Describe(Schema<CustomLayerClipping>& schema) {
    schema.Field("layerDistances", &CustomLayerClipping::layerDistances);
}
REGISTER_TYPE(CustomLayerClipping);

void CustomLayerClipping::OnCreate() {
    Camera& camera = *Get<Camera>();
    for (const Layer layer : EnumValues<Layer>()) {
        // A distance of 0 means the far clip. The map is asked with contains first, because
        // indexing a missing layer would add an entry.
        At(camera.layerCullDistances, layer) = layerDistances.contains(layer) ? layerDistances[layer] : 0;
    }
}
