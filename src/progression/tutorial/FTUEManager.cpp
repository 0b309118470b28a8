/*
 * Shows one step of the in-run tutorial at a time: ShowFTUE hides the previous panel, activates
 * the new one, and starts sequences that slow time, hide the step after a delay and lift elements
 * above the overlay. HideAllFTUE ends a step, and its flags decide whether time and the HUD come
 * back and whether the step is reported. The fade and the hiding share cancelledFade, through
 * which an answer stops a slowdown that is still under way.
 */
#include "progression/tutorial/FTUEManager.h"

#include <algorithm>
#include "engine/Engine.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "progression/tutorial/FTUEMoveToFront.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/PanelManager.h"

void FTUETypeWithIndex::Describe(Schema<FTUETypeWithIndex>& schema) {
    schema.Field("ftueType", &FTUETypeWithIndex::ftueType).Field("index", &FTUETypeWithIndex::index);
}

void FTUEManager::Describe(Schema<FTUEManager>& schema) {
    schema.Field("ftuePanel", &FTUEManager::ftuePanel)
        .Field("darkenators", &FTUEManager::darkenators)
        .Field("ftueIndices", &FTUEManager::ftueIndices)
        .Field("demoFTUE", &FTUEManager::demoFTUE);
}
REGISTER_TYPE(FTUEManager);

void FTUEManager::OnCreate() {
    instance = this;
}

void FTUEManager::OnStart() {
    constexpr int firstMissionEnemies = 2;
    if (!MissionManager::instance->loaded) {
        MissionManager::instance->Init();
    }
    // The opening mission is forced only while the chest step is undone. The missions must be
    // loaded before that.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests)) {
        MissionManager::instance->GetForcedMission(MileStone::DefeatLightEnemies, 1, firstMissionEnemies);
    }
}

void FTUEManager::Begin() {
    Owner()->SetActive(true);
}

void FTUEManager::ShowFTUE(FTUEType type, bool pauseTime, float delay, bool allowOtherScreensEnabled) {
    // The run scene is a new player's menu too. A step of the run that comes late, over a step of the menu, would put
    // the button that the menu's step lifted back under its overlay, and leave nothing to press.
    if (FTUEMenuManager::instance && FTUEMenuManager::instance->IsShowingFTUE()) {
        return;
    }
    // Clears the panels without restoring time or the HUD, since the next step takes over
    // immediately, and without reporting the old step.
    HideAllFTUE(false, false, false);
    if (allowOtherScreensEnabled) {
        PanelManager::Instance->EnableScreenInstant(PanelID::GameFTUE);
    } else {
        PanelManager::Instance->EnableOnlyScreen(PanelID::GameFTUE);
    }
    const Ref<Object> panel = PanelOf(type);
    if (!panel) {
        Log::Error("FTUE {} does not have a corresponding panel.", type);
        return;
    }
    panel->SetActive(true);
    ftueVisible = true;
    currentFTUEType = type;
    // The panel lies within this object's display only if the object itself is active, which
    // IsShowingFTUE also requires.
    Begin();

    if (pauseTime) {
        GameLogic::instance->CancelResumeTimescale();
        Start(SlowToAStop());
    }
    if (delay >= 0) {
        Start(HideAfter(delay));
    }
    Start(LiftElements(type));
}

// Losing 4 per real second, the scale falls from 1 to 0 in a quarter of a second. Real time is
// needed because game time shrinks with the scale and the fade would never finish. Each frame
// checks cancelledFade first, so an answer during the fade ends it at scale 1 instead of stopping
// time afterwards.
Sequence FTUEManager::SlowToAStop() {
    constexpr float scaleLostPerSecond = 4;
    cancelledFade = false;
    for (float scale = 1; !cancelledFade;) {
        scale -= scaleLostPerSecond * Time::RealDelta();
        Time::SetScale(std::max(scale, 0.0f));
        if (scale <= 0) {
            co_return;
        }
        co_await NextFrame();
    }
    Time::SetScale(1);
}

// The wait is in game time, so it does not advance while time is stopped. The step is reported as
// it closes, and the HUD takes the place of the tutorial screen.
Sequence FTUEManager::HideAfter(float delay) {
    co_await Seconds(delay);
    HideAllFTUE(false, false, true);
    Time::SetScale(1);
    PanelManager::Instance->SwitchToScreen(PanelID::GameFTUE, PanelID::HUD);
}

Sequence FTUEManager::LiftElements(FTUEType type) {
    co_await NextFrame();
    // Runs a frame after the panel is activated. The darkenators need an entry for each step that
    // is shown.
    FTUEMoveToFront::OnGameFTUEShown(type, At(darkenators, type));
}

// The flag keepFTUEAlive matters only together with restoreTimescale, where either it or demoFTUE
// brings the HUD back beside the other screens instead of closing them.
void FTUEManager::HideAllFTUE(bool restoreTimescale, bool keepFTUEAlive, bool shouldSendAnalytic) {
    for (const Ref<Object> panel : ftuePanel) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    if (restoreTimescale) {
        Time::SetScale(1);
        RestoreHUD(demoFTUE || keepFTUEAlive);
        // Without this, a fade still running would lower the scale again on the next frame.
        cancelledFade = true;
    }
    ftueVisible = false;
    if (shouldSendAnalytic) {
        SendAnalytic(currentFTUEType);
    }
    FTUEMoveToFront::OnFTUEHidden();
}

void FTUEManager::RestoreHUD(bool keepOtherScreens) {
    // Also when the HUD is still active: after a quick answer it is on its way out, and would stay away.
    if (keepOtherScreens) {
        PanelManager::Instance->EnableScreen(PanelID::HUD);
    } else {
        PanelManager::Instance->EnableOnlyScreen(PanelID::HUD);
    }
}

// Gives null for a step beyond the list as well as for an empty slot, so callers need a single
// test.
Ref<Object> FTUEManager::PanelOf(FTUEType type) const {
    return ToInt(type) < Count(ftuePanel) ? At(ftuePanel, type) : nullptr;
}

bool FTUEManager::IsShowingFTUE() const {
    const auto& steps = EnumValues<FTUEType>();
    return std::any_of(steps.begin(), steps.end(), [this](FTUEType type) { return IsShowingFTUE(type); });
}

// Asks the scene rather than ftueVisible, so a step under an inactive parent does not count as
// showing.
bool FTUEManager::IsShowingFTUE(FTUEType type) const {
    const Ref<Object> panel = PanelOf(type);
    return Owner()->ActiveInScene() && panel && panel->ActiveInScene();
}

void FTUEManager::SendAnalytic(FTUEType type) const {
    using TutorialName = AnalyticsManager::TutorialName;
    const auto entry = std::find_if(ftueIndices.begin(), ftueIndices.end(),
                                    [type](const FTUETypeWithIndex& step) { return step.ftueType == type; });
    // This range relies on the order of the enum: a step inserted between these two is reported
    // under the FTUE name too. A step without an entry in ftueIndices is sent with index -1.
    const bool afterTheRun = type >= FTUEType::ForcedChest && type <= FTUEType::ForcedCharacter;
    AnalyticsManager::SendTutorialStepEvent(afterTheRun ? TutorialName::FTUE : TutorialName::tutorial,
                                            AnalyticsManager::TutorialStepType::mandatory,
                                            entry == ftueIndices.end() ? -1 : entry->index, EnumName(type));
}

void FTUEManager::ReceiveGesture(GestureTypes gesture) {
    // The type stays set after a step is hidden, so this compares with the last step shown.
    if (gesture == GestureTypes::SwipeUp && currentFTUEType == FTUEType::Jump) {
        ++currentStep;
    }
}
