#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

/// The number under which a step of the in-run tutorial is reported.
struct FTUETypeWithIndex {
    static void Describe(Schema<FTUETypeWithIndex>& schema);

    FTUEType ftueType = FTUEType::Jump;
    int index = 0;
};

/// Shows the prompts of the in-run tutorial, and stops time while one waits for its swipe.
class FTUEManager final : public Component {
public:
    static inline Ref<FTUEManager> instance;

    static void Describe(Schema<FTUEManager>& schema);

    /// A `delay` of 0 or more hides the step by itself after that many game seconds.
    void ShowFTUE(FTUEType type, bool pauseTime, float delay, bool allowOtherScreensEnabled);
    void HideAllFTUE(bool restoreTimescale, bool keepFTUEAlive, bool shouldSendAnalytic);
    bool IsShowingFTUE() const;
    bool IsShowingFTUE(FTUEType type) const;
    void Begin();
    void SendAnalytic(FTUEType type) const;
    void ReceiveGesture(GestureTypes gesture);

    std::vector<Ref<Object>> darkenators;  ///< By step: the layer above the overlay that elements are lifted into.
    int currentStep = 0;
    bool ftueVisible = false;
    FTUEType currentFTUEType = FTUEType::Jump;
    bool cancelledFade = false;  ///< The step was answered, so time must not stop.

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Object> PanelOf(FTUEType type) const;
    static void RestoreHUD(bool keepOtherScreens);
    Sequence SlowToAStop();
    Sequence HideAfter(float delay);
    Sequence LiftElements(FTUEType type);

    std::vector<Ref<Object>> ftuePanel;  ///< By step.
    std::vector<FTUETypeWithIndex> ftueIndices;
    bool demoFTUE = true;  ///< The HUD comes back without closing other screens.
};
