/*
 * Picks the sun and the atmosphere that apply from lists that components join when enabled and
 * leave when disabled. The last entry counts as the newest, and an empty reference means that
 * there is none.
 */
#include "engine/render/Light.h"

#include "engine/scene/Schema.h"

void Light::Describe(Schema<Light>& schema) {
    schema.Field("colour", &Light::colour).Field("intensity", &Light::intensity);
}
REGISTER_TYPE(Light);

Ref<Light> Light::For(LayerMask cameraLayers) {
    Ref<Light> newest;
    // Runs on after a match, so that the last light on a drawn layer wins.
    for (const Ref<Light> light : running) {
        if (light && cameraLayers.Has(light->Owner()->layer)) {
            newest = light;
        }
    }
    return newest;
}

void Atmosphere::Describe(Schema<Atmosphere>& schema) {
    schema.Field("sun", &Atmosphere::sun)
        .Field("sky", &Atmosphere::sky)
        .Field("ground", &Atmosphere::ground)
        .Field("fog", &Atmosphere::fog)
        .Field("fogRange", &Atmosphere::fogRange);
}
REGISTER_TYPE(Atmosphere);

Ref<Atmosphere> Atmosphere::Current() {
    return running.empty() ? Ref<Atmosphere>() : *std::prev(running.end());
}
