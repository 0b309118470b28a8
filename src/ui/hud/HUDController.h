#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <optional>
#include <vector>

class Camera;

/// The root of a run's interface, and the three ways out of a run.
class HUDController final : public Component {
public:
    static inline Ref<HUDController> instance;

    static void Describe(Schema<HUDController>& schema);

    void RestartLevel();
    void QuitToMenu(std::optional<PanelID> panelToReturnTo = std::nullopt);
    void NextLevel();
    void SetShouldUseSlideSwap(bool useSlideSwap);
    void ShowUIMaster(bool show);

    bool isReadyToShowDeathScreen = false;  ///< Set by the death animation.

private:
    void OnCreate() override;

    Ref<Camera> renderCam;
    std::vector<Ref<Object>> slideSwapButton;
    std::vector<Ref<Object>> normalSwapButtonHeirarchies;
};
