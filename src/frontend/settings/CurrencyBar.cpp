/*
 * Writes the player's balances into whichever labels this bar has and passes panel changes on to
 * the menu beside them. While the HUD is up in the run scene the coin and gem counts are those of
 * the round, otherwise the overall ones. The numbers are not watched: they change on screen only
 * when one of the update methods is called.
 */
#include "frontend/settings/CurrencyBar.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/BalanceText.h"
#include "frontend/settings/UICurrencyMenu.h"
#include "progression/economy/Inventory.h"
#include "runner/run/GameLogic.h"
#include "ui/framework/PanelManager.h"

namespace {

constexpr float firstUpdateDelay = 0.05f;

void Show(Ref<Label> label, int amount) {
    if (label) {
        label->SetText(BalanceText(amount));
    }
}

void Switch(Ref<Object> object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool HudIsUp() {
    return Scenes::ActiveName() == Global::sceneNameGame && PanelManager::Instance &&
           PanelManager::Instance->IsScreenEnabled(PanelID::HUD);
}

}  // namespace

void CurrencyBar::Describe(Schema<CurrencyBar>& schema) {
    schema.Field("textCoins", &CurrencyBar::textCoins)
        .Field("textGems", &CurrencyBar::textGems)
        .Field("textBerrys", &CurrencyBar::textBerrys)
        .Field("currencyPop", &CurrencyBar::currencyPop)
        .Field("multiplier", &CurrencyBar::multiplier)
        .Field("gemPanel", &CurrencyBar::gemPanel)
        .Field("keyPanel", &CurrencyBar::keyPanel)
        .Field("currencyBarGO", &CurrencyBar::currencyBarGO)
        .Field("currencyMenu", &CurrencyBar::currencyMenu)
        .Field("coinsBehind", &CurrencyBar::coinsBehind)
        .Method("TransitionToStore", &CurrencyBar::TransitionToStore);
}
REGISTER_TYPE(CurrencyBar);

void CurrencyBar::OnEnable() {
    // The run scene has two bars, and the one on show is the one to keep up to date.
    instance = this;
    // The labels keep their old text until the delay has passed. The menu is then told MainMenu
    // whatever screen is open, but it works out its buttons from the screens themselves.
    After(Seconds(firstUpdateDelay), [this] {
        UpdateDisplay();
        UpdateCurrencyMenu(PanelID::MainMenu);
    });
}

void CurrencyBar::UpdateDisplay() {
    const bool thisRound = HudIsUp();
    // The coin label can be held back by a set amount: 120 coins with coinsBehind at 20 show as
    // 100.
    Show(textCoins, Inventory::CoinCount(thisRound) - coinsBehind);
    Show(textGems, Inventory::GemsAmount(thisRound));
    Show(textBerrys, Inventory::berrys);
}

void CurrencyBar::OnCoinReachedText(int) {
    if (currencyPop) {
        currencyPop->SetTrigger("Pulse");
    }
    // The amount added is ignored and the full count read again, so the label cannot drift from
    // the inventory.
    Show(textCoins, Inventory::CoinCount(static_cast<bool>(GameLogic::instance)));
}

// This and KeyUpdate only reveal a panel; the numbers are refreshed by UpdateDisplay.
void CurrencyBar::GemUpdate() {
    Switch(gemPanel, true);
}

void CurrencyBar::KeyUpdate() {
    Switch(keyPanel, true);
}

void CurrencyBar::ToggleCurrencyBar(bool toggle) {
    Switch(currencyBarGO, toggle);
}

void CurrencyBar::UpdateCurrencyMenu(std::optional<PanelID> currentPanel) {
    if (currencyMenu) {
        currencyMenu->UpdateState(currentPanel);
    }
}

void CurrencyBar::TransitionToStore() {
    PanelManager& panels = *PanelManager::Instance;
    // The other screens are closed first, as doing it last would close these two as well.
    panels.DisableAllScreens(false);
    panels.EnableScreen(PanelID::Store);
    panels.EnableScreen(PanelID::Currency_Menu);
}
