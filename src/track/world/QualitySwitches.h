#pragma once

#include <map>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

class Material;
class Renderer;

/// Gives a renderer cheaper materials at the lower quality levels.
class LowEndSwapMaterial final : public Component {
public:
    struct MaterialWithQualityLevels {
        static void Describe(Schema<MaterialWithQualityLevels>& schema);

        std::vector<Ref<Material>> materials;
        std::vector<int> qualityLevels;  ///< Each stands for that level and all lower qualities.
    };

    static void Describe(Schema<LowEndSwapMaterial>& schema);

    static void SwapMaterialsAndroid(int newQualityLevel);
    void SwapMaterialiOS() { PutOn(lowEndiOSMaterials); }

    static inline Registry<LowEndSwapMaterial> instances;

private:
    void OnCreate() override;
    void OnDestroy() override { instances.Remove(this); }
    void Apply(int qualityLevel);
    void PutOn(const std::vector<Ref<Material>>& replacements);

    Ref<Renderer> renderer;
    std::vector<MaterialWithQualityLevels> materials;
    std::vector<Ref<Material>> lowEndiOSMaterials;
};

/// Removes its object, or hides its image, when the quality level is too low for it.
class QualityDestroyer final : public Component {
public:
    static void Describe(Schema<QualityDestroyer>& schema);

private:
    void OnEnable() override;

    int qualityLevelToRemove = 3;
    bool disableImage = false;
};

/// Gives its camera draw distances by layer; the others reach to the far clip.
class CustomLayerClipping final : public Component {
public:
    static void Describe(Schema<CustomLayerClipping>& schema);

private:
    void OnCreate() override;

    std::map<Layer, float> layerDistances;
};
