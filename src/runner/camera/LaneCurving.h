#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Camera;

/// How the world bends in one game mode. The curves repeat along the distance run.
struct WorldBendingControls {
    static void Describe(Schema<WorldBendingControls>& schema);

    float AnimLength() const { return laneCurveVertical.EndTime(); }

    Curve laneCurveVertical;
    Curve laneCurveHorizontal;
    float verticalStrength = 1;
    float horizontalStrength = 1;
    float propNearBend = 0;
    float propFarBend = 0;
    float timeMultiplier = 0.05f;  ///< Curve time for each unit run.
};

/// The bends of one area.
struct EnvironmentLaneCurving {
    static void Describe(Schema<EnvironmentLaneCurving>& schema);

    const WorldBendingControls& Of(MinigameType mode) const;

    WorldBendingControls frenzyRush, stampedeEscape, downhillRafting, cliffClimb;
};

/// Bends the world away towards the horizon, and blends between the bends of the game modes.
class LaneCurving final : public Component {
public:
    static inline Ref<LaneCurving> instance;

    static void Describe(Schema<LaneCurving>& schema);

    void ChangeGamemode(MinigameType newMode);
    void RefreshBendShaderVariables();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { RefreshBendShaderVariables(); }
    float TransitionSecondsInto(MinigameType mode) const;

    Ref<Camera> targetCamera;
    bool laneCurveEnabled = true;
    std::vector<EnvironmentLaneCurving> curvingControls;  ///< By `KitArea`.
    float transitionLerpIntoStampede = 10;
    float transitionLerpIntoMinigame = 0.2f;
    float transitionLerpOutOfMinigame = 0.5f;

    EnvironmentLaneCurving presets;
    std::optional<MinigameType> minigameType;
    std::optional<MinigameType> previousMode;  ///< Set while a transition runs.
    float lastWorldChangeTime = 0;
};

/// A fixed bend, for scenes without a run.
class BendController final : public Component {
public:
    static void Describe(Schema<BendController>& schema);

    void RefreshShaderVariables();

private:
    void OnCreate() override { RefreshShaderVariables(); }

    Ref<Camera> targetCamera;
    float bendVerticalAmount = 1;
    float bendSideAmount = 1;
    float nearBend = 10;
    float farBend = 10;
};
