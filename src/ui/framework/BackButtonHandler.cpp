/*
 * Routes one back press to whatever should answer it. OnFrame offers the press to the publishing
 * services first, then to an open popup, then to GameBack if a GameLogic exists, and otherwise to
 * MenuBack if a MenuLogic does. The first taker ends the search, so the order of the tests is the
 * order of priority. The helpers ahead of the class methods cover the screens whose answer depends
 * on their own state.
 */
#include "ui/framework/BackButtonHandler.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "frontend/chests/UIChestScreen.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "frontend/goals/UIDailyRewardsScreen.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuLogic.h"
#include "frontend/menu/UIEnvironmentUnlockScreen.h"
#include "frontend/menu/UIWhatsNew.h"
#include "progression/economy/RewardsManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/endofround/ContinuePanel.h"
#include "ui/endofround/EOR.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PausePanel.h"

namespace {

/// Slow motion and the ramp after a pause are no time to pause.
constexpr float minTimeScaleToPause = 0.2f;

// Needs a PanelManager. OnFrame checks for one, but GameBack and MenuBack are public and do not,
// so other callers must be sure that it exists.
bool IsOn(PanelID id) {
    return PanelManager::Instance->IsScreenEnabled(id);
}

void ReturnToHubFrom(PanelID id) {
    PanelManager::Instance->SwitchToScreen(id, PanelID::MainMenu);
}

// The caller's order decides which panel wins when several are on; with none on, the result is
// empty.
std::optional<PanelID> FirstOn(std::initializer_list<PanelID> ids) {
    for (const PanelID id : ids) {
        if (IsOn(id)) {
            return id;
        }
    }
    return std::nullopt;
}

bool MenuStepIsShowing() {
    return FTUEMenuManager::instance && FTUEMenuManager::instance->IsShowingFTUE();
}

// The first press only skips the presentation. Once it is skipped or has finished, the next press
// leaves for the menu.
void BackFromEndOfRound() {
    if (!EOR::instance->skip && !EOR::instance->hasFinishedShowing) {
        EOR::instance->Skip();
        return;
    }
    PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::BackToMainMenu);
    HUDController::instance->QuitToMenu(PanelID::MainMenu);
}

bool RunCanPause() {
    // The runner is switched off while the run scene serves as the first menu.
    const Ref<Character> runner = Character::playerInstance;
    // The null test has to come first, because the tests after it use the runner. The time scale
    // must be above 0.2, so exactly 0.2 does not pause.
    return runner && runner->Owner()->ActiveInScene() && PauseButton::RunnerIsAlive() && !IsOn(PanelID::EORChallenge) &&
           Time::Scale() > minTimeScaleToPause;
}

void BackFromDailyRewards() {
    // The screen stays on during its exit, after the claim.
    if (RewardsManager::instance->showDaily) {
        UIDailyRewardsScreen::instance->ClaimReward();
    }
}

void BackFromStore() {
    const EnvironmentManager& map = *EnvironmentManager::instance;
    // With 2 reached and 3 current, the store gives way to the CityUnlock panel; with 3 and 3, it
    // returns to the hub. CityUnlock goes on before the store goes off, so one of the two is on
    // throughout.
    if (map.environmentReached < map.currentEnvironment) {
        PanelManager::Instance->EnableScreenInstant(PanelID::CityUnlock);
        PanelManager::Instance->DisableScreenInstant(PanelID::Store);
    } else {
        ReturnToHubFrom(PanelID::Store);
    }
}

void BackFromMap() {
    UIMapScreen& map = *UIMapScreen::instance;
    if (map.isUpgrading()) {
        return;
    }
    // Once the pieces are still, the rest of a step's presentation may be cut short, but not lost.
    if (!map.upgrading || !map.FinishUpgrading()) {
        ReturnToHubFrom(PanelID::Upgrade);
    }
}

void BackFromChests() {
    const Ref<Object> odds = UIChestScreen::instance->chestContentPanel;
    // An open odds panel takes the first press, and a second one leaves the screen.
    if (odds->Active()) {
        odds->SetActive(false);
    } else {
        ReturnToHubFrom(PanelID::Chests);
    }
}

// Only asks. The quit itself happens in the callback of the Yes button.
void ConfirmQuit() {
    PanelManager::Instance->popupController->PopupOrQueue({.popupId = PopupIDs::YesNo,
                                                           .titleLabelsID = LocIDs::Quit_Confirmation_Title,
                                                           .messageLabelsID = LocIDs::Quit_Confirmation_Desc,
                                                           .confirmLabelsID = {LocIDs::Yes},
                                                           .confirmCallback = {BackButtonHandler::Quit}});
}

}  // namespace

REGISTER_TYPE(BackButtonHandler);

void BackButtonHandler::OnCreate() {
    // Only the object that wins the claim is kept across scenes.
    if (ClaimInstance(instance)) {
        Owner()->KeepAcrossScenes();
    }
}

void BackButtonHandler::OnFrame() {
    if (!Input::BackPressed()) {
        return;
    }
    Breadcrumb("Calling Publishing Services On Back Pressed");
    // Behind the tips a scene change is under way, which a second one must not cut into.
    if (PublishingServices::Instance->OfferBackKey() || !PanelManager::Instance || IsOn(PanelID::LoadingWithTips)) {
        return;
    }
    if (IsOn(PanelID::Popups)) {
        PanelManager::Instance->popupController->PopupCancelled();
    } else if (GameLogic::instance) {
        GameBack();
    } else if (MenuLogic::instance) {
        MenuBack();
    }
}

void BackButtonHandler::GameBack() {
    // A tutorial step swallows the press, so the key can neither pause nor leave the run during
    // one.
    if (MenuStepIsShowing() || FTUEManager::instance->IsShowingFTUE()) {
        return;
    }
    if (IsOn(PanelID::EOR)) {
        BackFromEndOfRound();
    } else if (IsOn(PanelID::Continue)) {
        ContinuePanel::instance->DontContinue();
    } else if (IsOn(PanelID::Pause)) {
        PanelManager::Instance->SwitchToScreen(PanelID::Pause, PanelID::HUD);
    } else if (RunCanPause()) {
        PanelManager::Instance->EnableScreen(PanelID::Pause);
    }
}

void BackButtonHandler::MenuBack() {
    using enum PanelID;
    if (MenuStepIsShowing()) {
        return;
    }
    // Earlier entries win: with CityUnlock and Store both on, the press goes to CityUnlock. A
    // screen missing from this list counts as none, and the press then asks whether to quit.
    const std::optional<PanelID> screen =
        FirstOn({DailyRewards, WhatsNew, RewardUnlock, CityUnlock, OVIK, Settings, Leaderboards, Achievements,
                 Challenges, Store, CharacterStrength, Characters, Upgrade, Chests, MultiplierDetails});
    switch (screen.value_or(None)) {
        case None: return ConfirmQuit();
        case DailyRewards: return BackFromDailyRewards();
        case WhatsNew: return UIWhatsNew::QuitWhatsNew();
        case RewardUnlock: return UIRewardsScreen::instance->IncrementState();
        case CityUnlock: return UIEnvironmentUnlockScreen::instance->TransitionLeft();
        case Store: return BackFromStore();
        case Upgrade: return BackFromMap();
        case Chests: return BackFromChests();
        // These three are just switched off, with no other screen asked for. Screens that reach
        // the default, such as Settings, switch to the main menu.
        case OVIK:
        case CharacterStrength:
        case MultiplierDetails: return PanelManager::Instance->DisableScreen(*screen);
        default: return ReturnToHubFrom(*screen);
    }
}

void BackButtonHandler::Quit() {
    Device::RequestQuit();
}
