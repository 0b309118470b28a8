/*
 * Uses the area's numeric value to pick one of eight sky objects, then switches that one on and
 * the others off.
 */
#include "track/world/SkyboxToggle.h"

#include "engine/Engine.h"

void SkyboxToggle::Describe(Schema<SkyboxToggle>& schema) {
    schema.Field("jungleSkybox", &SkyboxToggle::jungleSkybox)
        .Field("citySkybox", &SkyboxToggle::citySkybox)
        .Field("desertSkybox", &SkyboxToggle::desertSkybox)
        .Field("snowSkybox", &SkyboxToggle::snowSkybox)
        .Field("jungleAltSkybox", &SkyboxToggle::jungleAltSkybox)
        .Field("cityAltSkybox", &SkyboxToggle::cityAltSkybox)
        .Field("desertAltSkybox", &SkyboxToggle::desertAltSkybox)
        .Field("snowAltSkybox", &SkyboxToggle::snowAltSkybox);
}
REGISTER_TYPE(SkyboxToggle);

void SkyboxToggle::OnAreaChanged(KitArea area) {
    savedArea = area;
    const std::array skyboxes{jungleSkybox,    citySkybox,    desertSkybox,    snowSkybox,
                              jungleAltSkybox, cityAltSkybox, desertAltSkybox, snowAltSkybox};
    // The array must stay in the order of KitArea's values. A value outside 0 to 7, or a slot left
    // empty, gives null, and every sky goes off.
    const Ref<Object> wanted = ToInt(area) >= 0 && ToInt(area) < Count(skyboxes) ? At(skyboxes, area) : nullptr;
    for (const Ref<Object> skybox : skyboxes) {
        if (skybox) {
            skybox->SetActive(skybox == wanted);
        }
    }
}
