#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <functional>
#include <string_view>
#include <vector>

class Animator;
class CanvasGroup;

/// The root of a screen. Its animator shows and hides it, through states named like the transitions.
class Panel final : public Component {
public:
    static constexpr std::string_view onTransitionName = "On";
    static constexpr std::string_view onIdleTransitionName = "OnIdle";
    static constexpr std::string_view offTransitionName = "Off";
    static constexpr std::string_view offIdleTransitionName = "OffIdle";

    static void Describe(Schema<Panel>& schema);

    void Init();
    void Transition(std::string_view name);
    void PerformDefaultOnTransition();
    void PerformDefaultOffTransition();
    void NavigateBack();
    void ReturnToScreen(PanelID target);

    /// Raised by the clips of both off states.
    void DisablePanel();
    /// Raised by the default state's clip: switches off a panel that nobody has asked for.
    void OnStartupComplete();

    PanelID id = PanelID::None;
    bool suppressCurrencyBarUpdate = false;  ///< For the next enabling only.
    std::function<void()> disableCallback;   ///< Runs at the end of each frame in which the panel went off.
    Ref<Animator> anim;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FindAnimator();
    void HideGroup();
    void ComeOn(bool hidden);
    void GoOff();
    void UpdateCurrencyBar(std::optional<PanelID> current) const;
    bool WantsInterstitial() const;

    bool addToNavigationHistory = true;
    bool updateCurrencyBarOnEnable = false;
    bool analyticUpdate = false;
    std::vector<Ref<Object>> enableObjectsOnEnable;
    std::vector<PanelID> otherPanelsToShow;
    std::vector<PanelID> otherPanelsToNotShow;
    std::vector<PanelID> otherPanelsToDisableWithThis;
    BoundEvent onTransitionOn;
    BoundEvent onTransitionOff;

    bool startupComplete = false;
};
