/*
 * Runs the screen for environments the player has not reached, where the next one can be bought
 * with berries. `currentLevel` is the environment on show, counted from 1, and UpdatePanel derives
 * the whole panel from it. Paging changes `currentLevel` first, then ChangeEnvironment covers the
 * switch with the loading screen and opens either this screen or the main menu. A purchase passes
 * CanBuyShownEnvironment and a wallet check before UnlockNextEnvironmentSuccessful charges the
 * price and records the unlock.
 */
#include "frontend/menu/UIEnvironmentUnlockScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Slider.h"
#include "foundation/core/Global.h"
#include "foundation/data/Variables.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/menu/UIMenuScreen.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"

using MenuHelpers::AreaOf;
using CharacterAnims = CharacterPreviewArea::CharacterAnims;

namespace {

void WalkIn(CharacterAnims entry) {
    CharacterPreviewArea::instance->DelayedTriggerCharacterAnimation(
        entry, UIMenuScreen::OfThisMenu()->delayBeforePlayingTransitionAnim);
}

// The price is given purely in berries, with the real currency amount set to 0, and the reward's
// name carries the area.
void SendUnlockEvent(KitArea area, int berries) {
    const auto price = AnalyticsManager::CreateProduct(
        {}, AnalyticsManager::CreateRealCurrencyData(AnalyticsManager::localCurrency, 0),
        {AnalyticsManager::CreateVirtualCurrencyData(AnalyticsManager::VirtualCurrencyType::PREMIUM, Currency::Berry,
                                                     berries)});
    const auto reward = AnalyticsManager::CreateRewardData(fmt::format("purchase_environment_{}", area), price);
    AnalyticsManager::SendAchievemntEvent("environment_unlock", "Environment Unlock",
                                          AnalyticsManager::AchievementType::environmentUnlocked, "locked_environment",
                                          "Locked Environment", reward, AnalyticsManager::ChestType::None);
}

}  // namespace

void UIEnvironmentUnlockScreen::Describe(Schema<UIEnvironmentUnlockScreen>& schema) {
    schema.Field("rightButton", &UIEnvironmentUnlockScreen::rightButton)
        .Field("areaTitle", &UIEnvironmentUnlockScreen::areaTitle)
        .Field("areaDescription", &UIEnvironmentUnlockScreen::areaDescription)
        .Field("progress", &UIEnvironmentUnlockScreen::progress)
        .Field("progressSlider", &UIEnvironmentUnlockScreen::progressSlider)
        .Field("characterProfile", &UIEnvironmentUnlockScreen::characterProfile)
        .Field("characterHeadshots", &UIEnvironmentUnlockScreen::characterHeadshots)
        .Field("costToSkip", &UIEnvironmentUnlockScreen::costToSkip)
        .Field("buyButton", &UIEnvironmentUnlockScreen::buyButton)
        .Field("comingSoonPanel", &UIEnvironmentUnlockScreen::comingSoonPanel)
        .Field("infoPanel", &UIEnvironmentUnlockScreen::infoPanel)
        .Field("clouds", &UIEnvironmentUnlockScreen::clouds)
        .Field("comingSoonTitleReplacementText", &UIEnvironmentUnlockScreen::comingSoonTitleReplacementText);
    schema.Method("TransitionLeft", &UIEnvironmentUnlockScreen::TransitionLeft)
        .Method("TransitionRight", &UIEnvironmentUnlockScreen::TransitionRight)
        .Method("UnlockNextEnvironment", &UIEnvironmentUnlockScreen::UnlockNextEnvironment);
}
REGISTER_TYPE(UIEnvironmentUnlockScreen);

void UIEnvironmentUnlockScreen::OnCreate() {
    instance = this;
    // One above the enum value of the final environment. TransitionRight stops at this level, and
    // CanBuyShownEnvironment refuses it.
    finalLevel = ToInt(EnvironmentManager::instance->finalEnvironment) + 1;
}

void UIEnvironmentUnlockScreen::OnEnable() {
    // Taken again on each enable, because the manager's values may have moved on while the screen
    // was closed.
    levelReached = EnvironmentManager::instance->environmentReached;
    currentLevel = EnvironmentManager::instance->currentEnvironment;
    UpdatePanel();
}

bool UIEnvironmentUnlockScreen::CanBuyShownEnvironment() const {
    const int reached = EnvironmentManager::instance->environmentReached;
    // Environments are bought strictly in order: with 3 reached, 4 is the sole candidate, and it
    // must also lie below `finalLevel` and not beyond the progress lock.
    return currentLevel == reached + 1 && currentLevel < finalLevel && !MenuHelpers::IsComingSoon(currentLevel);
}

// The amount stored here is also what UnlockNextEnvironment checks and charges, so the price on
// the label and the price paid are the same value.
void UIEnvironmentUnlockScreen::RefreshPrice() {
    switch (AreaOf(currentLevel)) {
        case KitArea::City:
        case KitArea::JungleAlt:
        case KitArea::CityAlt: costToUnlock = Variables::GetInt("CostToUnlockCity"); break;
        case KitArea::Desert:
        case KitArea::DesertAlt: costToUnlock = Variables::GetInt("CostToUnlockDesert"); break;
        case KitArea::Snow:
        case KitArea::SnowAlt: costToUnlock = Variables::GetInt("CostToUnlockSnow"); break;
        default: break;
    }
    costToSkip->SetText(std::to_string(costToUnlock));
}

void UIEnvironmentUnlockScreen::UpdatePanel() {
    const KitArea area = AreaOf(currentLevel);
    const bool comingSoon = MenuHelpers::IsComingSoon(currentLevel);
    rightButton->Owner()->SetActive(currentLevel < finalLevel);
    RefreshPrice();
    buyButton->SetActive(CanBuyShownEnvironment());
    comingSoonPanel->SetActive(comingSoon);
    clouds->SetBool("Locked", comingSoon);
    infoPanel->SetActive(!comingSoon);
    // The messages must follow the enum: City takes the first line, and the area after it the
    // next.
    areaDescription->SetCSVLineNo(
        MenuHelpers::TextAfter(LocIDs::City_Unlock_Message, ToInt(area) - ToInt(KitArea::City)));

    // The way to an environment is the map of the one before it.
    const bool hasMapBefore = area > KitArea::Jungle && !comingSoon;
    // On level 3 this is the progress of level 2's area. The first area has none before it, and
    // one that is coming soon shows 0.
    progressSlider->SetValue(hasMapBefore ? EnvironmentManager::instance->AreaProgress(AreaOf(currentLevel - 1)) : 0);
    // Truncated rather than rounded, so 99.9% reads "99%" and "100%" appears only when the bar is
    // full.
    progress->SetText(fmt::format("{}%", TruncateToInt(progressSlider->GetValue() * 100.0f)));

    // An area beyond the end of the headshot list leaves the earlier picture in place.
    if (ToInt(area) < Count(characterHeadshots)) {
        characterProfile->picture = At(characterHeadshots, area);
    }
    if (comingSoon) {
        MenuHelpers::ShowUntranslated(*areaTitle, comingSoonTitleReplacementText);
    } else {
        areaTitle->SetCSVLineNo(MenuHelpers::AreaName(area));
    }
}

void UIEnvironmentUnlockScreen::UpdatePanelIfShown() {
    // A page turn can end on the main menu, and then this panel needs no refresh.
    if (PanelManager::Instance->IsScreenEnabled(PanelID::CityUnlock)) {
        UpdatePanel();
    }
}

void UIEnvironmentUnlockScreen::TransitionLeft() {
    if (CharacterPreviewArea::instance->unlockingCharacter) {
        return;
    }
    // Lowered before anything else reads it, so the breadcrumb, the choice of panel and the
    // environment change all use the new level.
    CharacterPreviewArea::instance->WrapEnvironmentIndex(--currentLevel);
    Breadcrumb(fmt::format("Change Environment Left To {}", AreaOf(currentLevel)));
    // With 3 reached, going from 5 to 4 stays on the unlock screen, while going from 4 to 3 leads
    // to the main menu. The answer is captured by value because the callback runs after this
    // method may have returned.
    const bool unreached = currentLevel > levelReached;
    ChangeEnvironment([] { WalkIn(CharacterAnims::Level_Entry_Left); },
                      [unreached] {
                          PanelManager::Instance->EnableScreen(unreached ? PanelID::CityUnlock : PanelID::MainMenu);
                          Breadcrumb(unreached ? "Enable Environment Unlock Screen" : "Enable Main Menu");
                          // The interstitial hook is called just for the way back to the main
                          // menu, not between unlock pages.
                          if (!unreached) {
                              PublishingServicesController::instance->OnInterstitialButtonPress(
                                  InterstitialLocation::SceneTransitions);
                          }
                      });
}

void UIEnvironmentUnlockScreen::TransitionRight() {
    if (CharacterPreviewArea::instance->unlockingCharacter || currentLevel == finalLevel) {
        return;
    }
    // The step to the next level happens inside this call's argument, so dropping the breadcrumb
    // would also stop the paging.
    Breadcrumb(fmt::format("Unlock Environment {}", AreaOf(++currentLevel)));
    CharacterPreviewArea::instance->WrapEnvironmentIndex(currentLevel);
    ChangeEnvironment([] { WalkIn(CharacterAnims::Level_Entry_Right); },
                      [] {
                          PanelManager::Instance->EnableScreen(PanelID::CityUnlock);
                          Breadcrumb("Enable Environment Unlock Screen");
                      });
}

void UIEnvironmentUnlockScreen::ChangeEnvironment(std::function<void()> onComplete,
                                                  std::function<void()> showNextPanel) {
    Breadcrumb("Enable Loading Screen");
    // The loading screen goes up before this one is taken down, so the switch stays covered.
    PanelManager::Instance->EnableScreen(PanelID::Loading);
    PanelManager::Instance->DisableScreen(PanelID::CityUnlock);
    // The refresh comes after `showNextPanel`, since UpdatePanelIfShown looks at which screen is
    // enabled by then. The captured Ref gives the callback its own handle to the screen.
    const auto handleUI = [screen = Ref(this), showNextPanel] {
        PanelManager::Instance->DisableScreen(PanelID::Loading);
        showNextPanel();
        screen->UpdatePanelIfShown();
    };
    EnvironmentManager::instance->ChangeEnvironment(currentLevel, true, false, onComplete, handleUI);
}

void UIEnvironmentUnlockScreen::UnlockNextEnvironment() {
    // Checked again at the press, so a tap during scrolling or on an environment that is not for
    // sale does nothing.
    if (CharacterPreviewArea::instance->envScrolling || !CanBuyShownEnvironment()) {
        return;
    }
    if (Inventory::HasEnoughCurrency(Currency::Berry, costToUnlock)) {
        UnlockNextEnvironmentSuccessful();
    } else {
        Breadcrumb("Open Shop");
        // A short wallet leads to the store, with nothing charged or unlocked.
        PanelManager::Instance->SwitchToScreen(PanelID::CityUnlock, PanelID::Store);
    }
}

// The caller has already checked the wallet; nothing here checks it again. The event is sent while
// `currentLevel` and `costToUnlock` still describe the purchase.
void UIEnvironmentUnlockScreen::UnlockNextEnvironmentSuccessful() {
    Inventory::SubtractCurrency(Currency::Berry, costToUnlock);
    Breadcrumb(fmt::format("Unlock Environment {}", AreaOf(currentLevel)));
    PanelManager::Instance->DisableScreenInstant(PanelID::CityUnlock);
    SendUnlockEvent(AreaOf(currentLevel), costToUnlock);
    EnvironmentManager& environments = *EnvironmentManager::instance;
    // Costumes come before the environment itself, the same order as when the map is completed.
    environments.UnlockCostumes();
    // Values are saved here only if the manager reports that the unlock went through.
    if (environments.UnlockNextEnvironment(true)) {
        environments.SaveValues(true);
    }
}
