/*
 * Hands its camera a private copy of a material as the post effect, and lets one fade value set
 * both its strength and whether it is on.
 */
#include "track/world/PostEffect_Grayscale_Masked.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

void PostEffect_Grayscale_Masked::Describe(Schema<PostEffect_Grayscale_Masked>& schema) {
    schema.Field("grayscaleMaterial", &PostEffect_Grayscale_Masked::grayscaleMaterial)
        .Method("FadeEffect", &PostEffect_Grayscale_Masked::FadeEffect);
}
REGISTER_TYPE(PostEffect_Grayscale_Masked);

void PostEffect_Grayscale_Masked::FadeEffect(float fade) {
    OwnMaterial().SetFloat("_EffectFade", fade);
    SetEnabled(fade > 0);
}

void PostEffect_Grayscale_Masked::OnEnable() {
    Get<Camera>()->postEffect = OwnMaterial();
}

void PostEffect_Grayscale_Masked::OnDisable() {
    Get<Camera>()->postEffect = {};
}

// Copied on first use, so FadeEffect may come before the first enable, and the shared material
// keeps its own values.
Material& PostEffect_Grayscale_Masked::OwnMaterial() {
    if (!ownMaterial) {
        ownMaterial = grayscaleMaterial->Copy();
    }
    return *ownMaterial;
}
