/*
 * Runs one screen through its life: hidden at start, brought on or off by named animator states,
 * and switched off by DisablePanel. Transition is the centre: it first handles history, related
 * panels and events, and then plays the state. Related panels are switched through PanelManager,
 * which calls their own Transition, so one request can cascade. Enabling and disabling the object
 * drive the currency bar, analytics, ads and the disable callback.
 */
#include "ui/framework/Panel.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "frontend/settings/CurrencyBar.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("id", &Panel::id)
        .Field("addToNavigationHistory", &Panel::addToNavigationHistory)
        .Field("updateCurrencyBarOnEnable", &Panel::updateCurrencyBarOnEnable)
        .Field("analyticUpdate", &Panel::analyticUpdate)
        .Field("enableObjectsOnEnable", &Panel::enableObjectsOnEnable)
        .Field("otherPanelsToShow", &Panel::otherPanelsToShow)
        .Field("otherPanelsToNotShow", &Panel::otherPanelsToNotShow)
        .Field("otherPanelsToDisableWithThis", &Panel::otherPanelsToDisableWithThis)
        .Field("onTransitionOn", &Panel::onTransitionOn)
        .Field("onTransitionOff", &Panel::onTransitionOff)
        .Method("Transition", &Panel::Transition)
        .Method("PerformDefaultOnTransition", &Panel::PerformDefaultOnTransition)
        .Method("PerformDefaultOffTransition", &Panel::PerformDefaultOffTransition)
        .Method("NavigateBack", &Panel::NavigateBack)
        .Method("ReturnToScreen", &Panel::ReturnToScreen)
        .Method("DisablePanel", &Panel::DisablePanel)
        .Method("OnStartupComplete", &Panel::OnStartupComplete);
}
REGISTER_TYPE(Panel);

// Only hides the panel and leaves the object's active state alone: the default state's clip must
// still run to reach OnStartupComplete.
void Panel::Init() {
    FindAnimator();
    startupComplete = false;
    HideGroup();
}

void Panel::FindAnimator() {
    anim = Get<Animator>();
    if (!anim) {
        throw Error("Could not find Animator component on '{}'", Owner()->name);
    }
}

void Panel::HideGroup() {
    canvasGroup = Get<CanvasGroup>();
    if (!canvasGroup) {
        throw Error("Could not find Canvas Group component on '{}'", Owner()->name);
    }
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
}

void Panel::Transition(std::string_view name) {
    FindAnimator();
    // Any request, even an off one, keeps a late OnStartupComplete from switching the panel off.
    startupComplete = true;
    if (name == offTransitionName) {
        GoOff();
    } else {
        // Every name but Off comes here. OffIdle is passed as hidden: the object is not activated
        // and companions are not shown, yet history, rivals and onTransitionOn are handled as for
        // On.
        ComeOn(name == offIdleTransitionName);
    }
    // Must follow ComeOn, which may just have activated the object. An inactive panel gets its
    // side effects but no animation.
    if (Owner()->Active()) {
        anim->Play(name, 0.0f);
    }
}

void Panel::ComeOn(bool hidden) {
    PanelManager& screens = *PanelManager::Instance;
    if (!hidden) {
        Owner()->SetActive(true);
    }
    if (addToNavigationHistory) {
        screens.AddScreenToNavHistory(id);
    }
    for (const PanelID companion : otherPanelsToShow) {
        // Skipping enabled companions ends mutual references: A activates itself, brings on B, and
        // B finds A already enabled.
        if (!hidden && screens.DoesScreenExist(companion) && !screens.IsScreenEnabled(companion)) {
            screens.EnableScreen(companion);
        }
    }
    for (const PanelID rival : otherPanelsToNotShow) {
        // DisableScreen throws for an id the scene lacks. GoOff makes no such check, so its list
        // must name only existing panels.
        if (screens.DoesScreenExist(rival)) {
            screens.DisableScreen(rival);
        }
    }
    onTransitionOn.Raise();
}

void Panel::GoOff() {
    for (const PanelID companion : otherPanelsToDisableWithThis) {
        PanelManager::Instance->DisableScreen(companion);
    }
    onTransitionOff.Raise();
}

void Panel::PerformDefaultOnTransition() {
    Transition(onTransitionName);
}

void Panel::PerformDefaultOffTransition() {
    Transition(offTransitionName);
}

void Panel::NavigateBack() {
    PanelManager::Instance->NavigateBack();
}

void Panel::ReturnToScreen(PanelID target) {
    PanelManager::Instance->ReturnToScreen(target);
}

void Panel::DisablePanel() {
    HideGroup();
    Owner()->SetActive(false);
}

void Panel::OnStartupComplete() {
    // Acts at most once after Init, and only if no Transition came first.
    if (!std::exchange(startupComplete, true)) {
        DisablePanel();
    }
}

void Panel::OnEnable() {
    for (const Ref<Object> object : enableObjectsOnEnable) {
        object->SetActive(true);
    }
    UpdateCurrencyBar(id);
    if (analyticUpdate) {
        AnalyticsManager::AnalyticPanelUpdate(id);
    }
    // Cleared only after the update above has read it. If the flag is set while the panel is on,
    // it also mutes the update in OnDisable.
    suppressCurrencyBarUpdate = false;

    const std::string crumb = fmt::format("[QD] Panel -> OnEnable -> Panel.id = {}", id);
    Breadcrumb(crumb);
    if (WantsInterstitial()) {
        Breadcrumb(crumb + " -> show GenericLocation");
        PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::GenericLocation);
    }
}

void Panel::OnDisable() {
    // When the whole scene goes, there is no end of frame left to call back in.
    if (disableCallback && PanelManager::Instance && PanelManager::Instance->Owner()->ActiveInScene()) {
        // Passes a copy, so the callback stays set and runs again the next time.
        PanelManager::Instance->CallOnNextFrame(disableCallback);
    }
    UpdateCurrencyBar(std::nullopt);
}

void Panel::UpdateCurrencyBar(std::optional<PanelID> current) const {
    if (updateCurrencyBarOnEnable && !suppressCurrencyBarUpdate && CurrencyBar::instance) {
        CurrencyBar::instance->UpdateCurrencyMenu(current);
    }
}

bool Panel::WantsInterstitial() const {
    const Ref<PublishingServicesController> ads = PublishingServicesController::instance;
    if (!ads || !Contains(ads->panelsToShowInterstitials, id)) {
        return false;
    }
    const std::vector<PanelID>& vetoes = ads->panelsToNotShowInterstitials;
    // An empty veto list means no ad, though none_of alone would give true. With one veto, the ad
    // is wanted only while that panel is off and is not this one.
    return !vetoes.empty() && std::none_of(vetoes.begin(), vetoes.end(), [this](PanelID veto) {
        return veto == id || PanelManager::Instance->IsScreenEnabled(veto);
    });
}
