#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

class Camera;

/// Draws the sky behind the scene: it turns with the scene's camera but never travels with it.
class SkyboxCamera final : public Component {
public:
    struct AreaColour {
        static void Describe(Schema<AreaColour>& schema);

        KitArea area = KitArea::Jungle;
        Color color;
    };

    static void Describe(Schema<SkyboxCamera>& schema);

    void SetTargetCam(Ref<Camera> newCam);
    void DisableActiveCamera() { SwitchCameras(false); }
    void EnableActiveCameras() { SwitchCameras(true); }

    static inline Ref<SkyboxCamera> instance;
    static inline Ref<Camera> targetCam;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void CopyTarget();
    void SwitchCameras(bool on);

    std::vector<AreaColour> areaColours;
    Ref<Camera> thisCam;
};

/// Makes the sky follow this object's camera whenever it comes on.
class SkyboxTrigger final : public Component {
    void OnEnable() override { TakeSky(); }
    void OnStart() override { TakeSky(); }
    void TakeSky();
};

/// Raises or lowers the viewpoint on the sky as the runner passes.
class SkyboxHeightChangeTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<SkyboxHeightChangeTrigger>& schema);

private:
    void OnPlayerEnter() override { Start(ChangeHeight()); }
    Sequence ChangeHeight();

    float lerpDuration = 0;
    float desiredHeight = 0;
};
