#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

/// A sun that shines along its object's forward direction. A camera uses the newest one on a layer that it draws, and
/// without one is lit from over its left shoulder.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    static Ref<Light> For(LayerMask cameraLayers);

    Color colour;  ///< Multiplies the atmosphere's sunlight.
    float intensity = 1;

private:
    void OnEnable() override { running.Add(this); }
    void OnDisable() override { running.Remove(this); }

    static inline Registry<Light> running;
};

/// The colours of the light and the air. The newest one that is running applies to the scene's cameras.
class Atmosphere final : public Component {
public:
    struct Look {
        Color sun{0.52f, 0.47f, 0.38f};
        Color sky{0.68f, 0.72f, 0.82f};     ///< Ambient light from above.
        Color ground{0.52f, 0.47f, 0.46f};  ///< Ambient light from below.
        Color fog{0.75f, 0.86f, 0.92f};
        Vec2 fogRange;  ///< Where the fog begins and is complete. Zero leaves that to the shader globals.
    };

    static void Describe(Schema<Atmosphere>& schema);

    static Ref<Atmosphere> Current();
    Look Colours() const { return {sun, sky, ground, fog, fogRange}; }

private:
    void OnEnable() override { running.Add(this); }
    void OnDisable() override { running.Remove(this); }

    static inline Registry<Atmosphere> running;

    Color sun = Look().sun, sky = Look().sky, ground = Look().ground, fog = Look().fog;
    Vec2 fogRange;
};
