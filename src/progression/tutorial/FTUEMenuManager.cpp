/*
 * Shows the tutorial steps of the menus and remembers which ones are done. ShowFTUE records the
 * step, opens the tutorial screen, swaps the panel and then refreshes the button locks, the hidden
 * objects and the lifted elements. HideFTUE undoes the display but not the record. Completion is
 * read from the store, with a fallback to older key names that is copied to the current key once
 * it succeeds.
 */
#include "progression/tutorial/FTUEMenuManager.h"

#include <algorithm>
#include <limits>
#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/platform/Store.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/tutorial/DisableWhileFTUEShown.h"
#include "progression/tutorial/FTUEButtonLock.h"
#include "progression/tutorial/FTUEMoveToFront.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PanelManager.h"

namespace {

constexpr std::string_view keyPrefix = "MenuFTUE_";
constexpr std::string_view oldKeyPrefix = "ftueViewed_";

/// The names under which older versions stored some of the steps.
constexpr std::pair<MenuFTUEType, std::string_view> oldMenuFTUETypeNameChecks[] = {
    {MenuFTUEType::OpenMap, "Map01"},
    {MenuFTUEType::UpgradeMap, "Map02"},
    {MenuFTUEType::CloseMap, "Map02"},
    {MenuFTUEType::SecondRunPlay, "Map4"},
    {MenuFTUEType::FirstRunPlay, "JungleIntro"},
};

/// The last of the step's old keys that exists decides.
bool WasCompletedInOlderVersion(MenuFTUEType type) {
    bool done = false;
    // A missing key leaves the result alone, while an existing one overrides it even with 0. For
    // OpenMap, a 1 under the first old key is undone by a 0 under "MenuFTUE_Map01", which is
    // consulted last.
    const auto consult = [&done](std::string_view prefix, std::string_view name) {
        if (const std::string key = fmt::format("{}{}", prefix, name); Store::Has(key)) {
            done = Store::GetInt(key) > 0;
        }
    };
    consult(oldKeyPrefix, EnumName(type));
    // The whole table is searched, as one old name can serve several steps: "Map02" stands for
    // both UpgradeMap and CloseMap.
    for (const auto& [step, oldName] : oldMenuFTUETypeNameChecks) {
        if (step == type) {
            consult(oldKeyPrefix, oldName);
            consult(keyPrefix, oldName);
        }
    }
    return done;
}

// Steps map to pref keys by offset, so the keys from MenuFTUE_FirstRunPlay onwards must keep the
// order of MenuFTUEType without gaps. A step with value 3 uses the key three places after the
// first.
PlayerPrefInts KeyOf(MenuFTUEType type) {
    return static_cast<PlayerPrefInts>(ToInt(PlayerPrefInts::MenuFTUE_FirstRunPlay) + ToInt(type));
}

}  // namespace

void MenuFTUETypeWithIndex::Describe(Schema<MenuFTUETypeWithIndex>& schema) {
    schema.Field("menuFTUEType", &MenuFTUETypeWithIndex::menuFTUEType).Field("index", &MenuFTUETypeWithIndex::index);
}

void FTUEMenuManager::Describe(Schema<FTUEMenuManager>& schema) {
    schema.Field("ftuePanels", &FTUEMenuManager::ftuePanels)
        .Field("ftueDarkenator", &FTUEMenuManager::ftueDarkenator)
        .Field("ftueIndices", &FTUEMenuManager::ftueIndices)
        .Method("HideFTUE", &FTUEMenuManager::HideFTUE)
        .Method("SendFTUEAnalytic", &FTUEMenuManager::SendFTUEAnalytic);
}
REGISTER_TYPE(FTUEMenuManager);

void FTUEMenuManager::OnCreate() {
    instance = this;
}

bool FTUEMenuManager::HasCompletedFtue(MenuFTUEType type) {
    const std::string_view key = EnumName(KeyOf(type));
    if (Store::GetInt(key) > 0) {
        return true;
    }
    if (!WasCompletedInOlderVersion(type)) {
        return false;
    }
    // Copies the old result to the current key, so later calls return at the first test.
    Store::SetInt(key, 1);
    return true;
}

void FTUEMenuManager::ForceCompleteFTUE(MenuFTUEType type) {
    PlayerPrefsManager::SetInt(KeyOf(type), 1, true);
}

void FTUEMenuManager::FindCurrencyBar() {
    // The bar comes to life with the hub.
    PanelManager& screens = *PanelManager::Instance;
    // The hub is enabled only for the lookup and is switched off again unless it was already on.
    const bool hubWasOn = screens.IsScreenEnabled(PanelID::MainMenu);
    screens.EnableScreenInstant(PanelID::MainMenu);
    if (const Ref<Panel> bar = screens.GetPanel(PanelID::Currency_Menu)) {
        FTUEMenuCurrencyBar = bar->Get<CurrencyBar>();
    }
    if (!hubWasOn) {
        screens.DisableScreenInstant(PanelID::MainMenu);
    }
}

void FTUEMenuManager::ShowFTUE(MenuFTUEType type, bool hideOtherScreens) {
    // The Perk step does without the lookup, and so without switching the hub on. If the bar is
    // already known, it is refreshed for that step too.
    if (!FTUEMenuCurrencyBar && type != MenuFTUEType::Perk) {
        FindCurrencyBar();
    }
    if (FTUEMenuCurrencyBar) {
        FTUEMenuCurrencyBar->UpdateDisplay();
    }

    Log::Info("Showing {}", type);
    // A step counts as completed when it is shown, not when it is closed, so leaving the game
    // halfway does not bring it back. It also comes before the locks are refreshed below, which
    // lets those waiting for this step open.
    ForceCompleteFTUE(type);
    if (hideOtherScreens) {
        PanelManager::Instance->EnableOnlyScreen(PanelID::MenuFTUE);
    } else {
        PanelManager::Instance->EnableScreen(PanelID::MenuFTUE);
    }
    instance->EnableFTUESubPanel(type);
    // Must follow EnableFTUESubPanel, whose call to HideFTUE clears this flag and switches the
    // marked objects back on. The UpdateAll below then hides them again.
    instance->ftueVisible = true;
    Log::Info("Showed {}", type);

    FTUEButtonLock::UpdateAllLockedButtons();
    DisableWhileFTUEShown::UpdateAll();
    FTUEMoveToFront::OnMenuFTUEShown(type, At(instance->ftueDarkenator, type));
}

void FTUEMenuManager::EnableFTUESubPanel(MenuFTUEType type) {
    // Closes the previous step but keeps the tutorial screen, which ShowFTUE has just enabled.
    HideFTUE(false);
    At(ftuePanels, type)->SetActive(true);
}

void FTUEMenuManager::HideFTUE(bool hidePanel) {
    ftueVisible = false;
    FTUEMoveToFront::OnFTUEHidden();
    for (const Ref<Object> panel : ftuePanels) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    if (hidePanel) {
        PanelManager::Instance->DisableScreen(PanelID::MenuFTUE);
    }
    // Comes after the flag is cleared, since the marked objects read it to decide whether to show.
    DisableWhileFTUEShown::UpdateAll();
}

bool FTUEMenuManager::IsShowingFTUE() const {
    const auto& steps = EnumValues<MenuFTUEType>();
    // The limit is the smallest positive normal float, so an alpha of 0 counts as not showing even
    // when a panel is active. FTUEManager relies on this answer to hold back its own steps.
    return Get<CanvasGroup>()->alpha >= std::numeric_limits<float>::min() &&
           std::any_of(steps.begin(), steps.end(), [this](MenuFTUEType type) { return IsShowingFTUE(type); });
}

bool FTUEMenuManager::IsShowingFTUE(MenuFTUEType type) const {
    // A step beyond the list has no panel and counts as not showing.
    const Ref<Object> panel = ToInt(type) < Count(ftuePanels) ? At(ftuePanels, type) : nullptr;
    return Owner()->ActiveInScene() && panel && panel->ActiveInScene();
}

void FTUEMenuManager::SendFTUEAnalytic(MenuFTUEType type) const {
    using StepType = AnalyticsManager::TutorialStepType;
    const auto entry = std::find_if(ftueIndices.begin(), ftueIndices.end(),
                                    [type](const MenuFTUETypeWithIndex& step) { return step.menuFTUEType == type; });
    // Only the chest menu step is reported as optional. A step without an entry in ftueIndices is
    // sent with index -1.
    AnalyticsManager::SendTutorialStepEvent(
        AnalyticsManager::TutorialName::FTUE,
        type == MenuFTUEType::ChestMenuEntry ? StepType::optional : StepType::mandatory,
        entry == ftueIndices.end() ? -1 : entry->index, EnumName(type));
}
