#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Material;

/// Drains the colour from its camera's picture.
class PostEffect_Grayscale_Masked final : public Component {
public:
    static void Describe(Schema<PostEffect_Grayscale_Masked>& schema);

    /// The effect runs only while `fade` is above 0.
    void FadeEffect(float fade);

private:
    void OnEnable() override;
    void OnDisable() override;
    Material& OwnMaterial();

    Ref<Material> grayscaleMaterial;
    std::shared_ptr<Material> ownMaterial;
};
