/*
 * Carries out what the player does on the hub: paging between environments, starting a run and
 * opening other screens. The arrow buttons report their event and then call TransitionLeft or
 * TransitionRight, which move currentLevel and pass ChangeEnvironment a callback for the next
 * panel. ChangeEnvironment covers the hub with the loading screen and leaves the rest to callbacks
 * given to the environment manager. StartLevel fills in the globals that describe the run, then
 * either loads its scene or starts a new player's first run in place.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/menu/UIMenuScreen.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "hazards/obstacles/IntroSpecialist.h"
#include "progression/chests/ChestManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UINotifier.h"

using MenuHelpers::AreaOf;
using UIAction = AnalyticsManager::UIAction;
using UIType = AnalyticsManager::UIType;

namespace {

int FinalEnvironment() {
    return ToInt(EnvironmentManager::instance->finalEnvironment);
}

void SendPagingEvent(std::string_view side, KitArea from, KitArea to, UIType type) {
    const std::string name = fmt::format("Change_Env_{}_{}_To_{}", side, from, to);
    AnalyticsManager::SendUIInteractionEvent(AnalyticsManager::ConvertToCamelCase(name, true),
                                             UIAction::EnvironmentChange, type);
}

void RequestInterstitial() {
    PublishingServicesController::instance->OnInterstitialButtonPress(InterstitialLocation::SceneTransitions);
}

// Writes only over a 0, so a key that already holds another value keeps it.
void MarkOnce(PlayerPrefInts key) {
    if (PlayerPrefsManager::GetInt(key, 0) == 0) {
        PlayerPrefsManager::SetInt(key, 1, false);
    }
}

/// Always set anew, since a challenge leaves its own area here.
void ChooseBundleForRun() {
    // This test only logs the odd value; the assignment below replaces it in either case.
    if (LoadManager::environmentToLoad == OTAManager::BundleTypes::gameplay ||
        LoadManager::environmentToLoad == OTAManager::BundleTypes::menu) {
        constexpr std::string_view notice = "Environment to load has become corrupt, reset it.";
        Breadcrumb(notice);
        Log::Info(notice);
    }
    LoadManager::environmentToLoad = EnvironmentManager::instance->GetEnvironmentBundle();
}

}  // namespace

// On page 4 this is the area of page 3. On page 1 it names the final environment, but only for the
// event and the log, since TransitionLeft refuses to leave page 1.
KitArea UIMenuScreen::AreaToTheLeft() const {
    return AreaOf(currentLevel > 1 ? currentLevel - 1 : FinalEnvironment());
}

void UIMenuScreen::TransitionLeftButton() {
    // Sent before TransitionLeft lowers currentLevel, as both areas are worked out from it. A
    // press that is then refused is therefore reported too.
    SendPagingEvent("Left", AreaOf(currentLevel), AreaToTheLeft(), UIType::Button);
    Breadcrumb(fmt::format("Change Environment Left To {}", AreaToTheLeft()));
    TransitionLeft();
    UINotifier::UpdateNotifiers();
}

void UIMenuScreen::TransitionRightButton() {
    const KitArea to = currentLevel > FinalEnvironment() ? KitArea::Jungle : AreaOf(currentLevel + 1);
    SendPagingEvent("Right", AreaOf(currentLevel), to, UIType::Button);
    Breadcrumb(fmt::format("Change Environment Right To {}", to));
    TransitionRight();
    UINotifier::UpdateNotifiers();
}

void UIMenuScreen::SendAnalyticSwipe(bool toRight) {
    if (toRight) {
        const KitArea to = currentLevel >= FinalEnvironment() ? KitArea::Jungle : AreaOf(currentLevel + 1);
        SendPagingEvent("Right", AreaOf(currentLevel), to, UIType::Swipe);
    } else {
        SendPagingEvent("Left", AreaOf(currentLevel), AreaToTheLeft(), UIType::Swipe);
    }
}

// An absent stage blocks nothing. CheckArrows comes last and is skipped when an earlier test
// already refuses, so the arrows are refreshed only when the position decides.
bool UIMenuScreen::PagingRefused(Position blockedAt) {
    const Ref<CharacterPreviewArea> stage = CharacterPreviewArea::instance;
    return (stage && stage->unlockingCharacter) || ignoreSwipes || CheckArrows() == blockedAt;
}

void UIMenuScreen::TransitionLeft() {
    if (PagingRefused(Position::Start)) {
        return;
    }
    // Changed before the call because ChangeEnvironment requests whatever currentLevel holds: from
    // page 4 it asks for environment 3.
    --currentLevel;
    ChangeEnvironment(false, [] {
        Breadcrumb("Enable Main Menu");
        PanelManager::Instance->EnableScreen(PanelID::MainMenu);
        RequestInterstitial();
    });
}

void UIMenuScreen::TransitionRight() {
    if (PagingRefused(Position::End)) {
        return;
    }
    ++currentLevel;
    // Enter triggers the Notification animation while this key is 0, so the first accepted step to
    // the right ends it.
    MarkOnce(PlayerPrefInts::HasSeenZenna);
    // Worked out now and copied into the callback, which should judge the page this step led to
    // even if the hub's fields have changed by then.
    const bool unreached = currentLevel > levelReached;
    const bool comingSoon = MenuHelpers::IsComingSoon(currentLevel);
    ChangeEnvironment(true, [unreached, comingSoon] {
        // With environment 3 reached, page 4 opens the unlock screen. A page that is coming soon
        // does so even when its number has been reached.
        PanelManager::Instance->EnableScreen(unreached || comingSoon ? PanelID::CityUnlock : PanelID::MainMenu);
        Breadcrumb(unreached ? "Enable Environment Unlock Screen" : "Enable Main Menu");
        // Only a page that is both unreached and coming soon skips the request; either one alone
        // still makes it.
        if (!(unreached && comingSoon)) {
            RequestInterstitial();
        }
    });
}

void UIMenuScreen::ChangeEnvironment(bool toRight, std::function<void()> showNextPanel) {
    PanelManager& panels = *PanelManager::Instance;
    // Raised first, so that the hub and the currency bar go down behind it.
    panels.EnableScreen(PanelID::Loading);
    panels.DisableScreen(PanelID::MainMenu);
    panels.DisableScreen(PanelID::Currency_Menu);

    // Copies the direction and the delay instead of holding the hub, since it needs nothing else
    // from it.
    const auto walkIn = [toRight, delay = delayBeforePlayingTransitionAnim] {
        using enum CharacterPreviewArea::CharacterAnims;
        CharacterPreviewArea::instance->DelayedTriggerCharacterAnimation(toRight ? Level_Entry_Right : Level_Entry_Left,
                                                                         delay);
    };
    // Holds the hub and the next step by value, because the environment change may finish after
    // this function has returned.
    const auto handleUI = [hub = Ref(this), showNextPanel] {
        PanelManager::Instance->DisableScreen(PanelID::Loading);
        // Still leaving, the hub will not be enabled anew, and so must be brought up to date here.
        if (PanelManager::Instance->IsScreenEnabled(PanelID::MainMenu)) {
            hub->ShowTitle();
            hub->CheckArrows();
            PanelManager::Instance->EnableScreen(PanelID::Currency_Menu);
        }
        // Runs last, once the loading screen has been told to go and a hub that is still enabled
        // has been refreshed.
        showNextPanel();
    };
    EnvironmentManager::instance->ChangeEnvironment(currentLevel, true, false, walkIn, handleUI);
}

void UIMenuScreen::StartLevel(int levelIndex) {
    // Sent ahead of the gameStarted test, so repeated presses are reported even though they start
    // nothing.
    AnalyticsManager::SendUIInteractionEvent("mainRun", UIAction::SceneChange, UIType::Button);
    if (gameStarted) {
        return;
    }
    MarkOnce(PlayerPrefInts::HasSeenIntroAnim);
    ChooseBundleForRun();
    Breadcrumb("Starting Run");
    // levelIndex must have a row in the levels table, as the result is unwrapped without a test.
    Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(levelIndex).value();
    // Cleared together with ChallengeMode, so that an earlier challenge does not carry over into a
    // normal run.
    Global::CurrentChallengeInfo = {};
    Global::ChallengeMode = false;
    Audio::Stop("Music_HUB");
    Audio::Play("Music_HUB_Sting");
    if (FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay) && UIMapScreen::hasJustShownMapFTUE) {
        FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::SecondRunPlay);
        // Reset once the event is sent, so that one showing of the map step is reported once.
        UIMapScreen::hasJustShownMapFTUE = false;
    }
    // Only the run scene, opened as the menu for a new player, can start the first run in place.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests) && !ChestManager::HasChestToOpen() &&
        PanelManager::Instance->DoesScreenExist(PanelID::Pregame)) {
        StartFirstRunInPlace();
        return;
    }
    // Set only on the path that loads a scene, where it keeps a second press from loading it
    // again.
    gameStarted = true;
    Breadcrumb("Loading Game Scene");
    OnLevelStarted.Raise();
    LoadManager::LoadScene(Global::CurrentLevelInfo.enviromentName);
}

// Relies on the player, the intro specialist and the chase camera being present in the current
// scene, which is why StartLevel first asks for the Pregame panel.
void UIMenuScreen::StartFirstRunInPlace() {
    FTUEMenuManager::instance->HideFTUE(false);
    FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::FirstRunPlay);
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Pregame);
    Character::playerInstance->Owner()->SetActive(true);
    IntroSpecialist::instance->Owner()->SetActive(true);
    IntroSpecialist::instance->PlayNarrativeStart();
    ChaseCam::instance->Owner()->SetActive(true);
    // The preview stage goes last, after the run's own character and camera have been switched on.
    CharacterPreviewArea::instance->Owner()->SetActive(false);
}

void UIMenuScreen::OpenMapScreen() {
    // Keeps the player from leaving the challenge step by way of the map.
    if (FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::Challenges)) {
        return;
    }
    Breadcrumb("Open Map Screen");
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Upgrade);
    UIMapScreen::instance->OpenMapScreen();
    MenuHelpers::FinishStep(MenuFTUEType::OpenMap);
}

void UIMenuScreen::OpenChestScreen() {
    MenuHelpers::FinishStep(MenuFTUEType::ChestMenuEntry);
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Chests);
}

void UIMenuScreen::OpenChallenges() {
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Challenges);
}

void UIMenuScreen::CharacterScreenTransition() {
    CharacterPreviewArea::instance->ToggleCostumeBackground(true);
}

Sequence UIMenuScreen::StopMapScreenHitches() {
    co_await Frames(2);
    PanelManager::Instance->EnableScreenInstant(PanelID::Upgrade);
    // Read after the panel is enabled, since a screen may claim its instance only when it is first
    // shown, as the hub does.
    const Ref<Object> map = UIMapScreen::instance->Owner();
    const Vec3 scale = map->LocalScale();
    // At zero scale the map is enabled for a frame without being seen. Its own scale was saved
    // above, so it need not be 1.
    map->SetLocalScale(Vec3(0.0f));
    co_await NextFrame();
    PanelManager::Instance->DisableScreenInstant(PanelID::Upgrade);
    // The scale comes back a frame after the panel is disabled, so that the map does not flash up
    // at full size.
    co_await NextFrame();
    map->SetLocalScale(scale);
}

Sequence UIMenuScreen::DelayedDisableMenuScreen() {
    co_await NextFrame();
    PanelManager::Instance->DisableScreenInstant(PanelID::MainMenu);
}
