/*
 * Declares a component, reached through a static instance set at creation, that switches skies by
 * area.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Shows the sky of the track's area, and no other.
class SkyboxToggle final : public Component {
public:
    static void Describe(Schema<SkyboxToggle>& schema);

    void OnAreaChanged(KitArea area);

    static inline Ref<SkyboxToggle> instance;

    // Holds the last area passed in, even one that has no sky.
    KitArea savedArea = KitArea::Jungle;

private:
    void OnCreate() override { instance = this; }

    Ref<Object> jungleSkybox, citySkybox, desertSkybox, snowSkybox;
    Ref<Object> jungleAltSkybox, cityAltSkybox, desertAltSkybox, snowAltSkybox;
};
