/*
 * Carries out the button presses of the chest screen: buying a chest, starting the wait of a
 * stored one, and opening a timed, free or legendary chest. An opening first settles its price or
 * its video, then has `ChestManager` open the chest, refreshes the screen and ends in `HandOver`,
 * which sets the rewards screen's static fields and switches to it. The ways to open a timed chest
 * meet in `OpenStoredChest`, which stops short of the switch if the manager refuses. Presses that
 * the player cannot pay for lead to a pop-up or to the store instead.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "foundation/data/Variables.h"
#include "frontend/chests/UIChestScreen.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "frontend/store/Purchasing.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "progression/tutorial/FTUEMoveToFront.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelNotifier.h"
#include "ui/framework/PopupMessageBase.h"

namespace {

using Analytics = AnalyticsManager;

void ReportChestButton(std::string_view name) {
    Purchasing::ReportButton(name, Analytics::UIAction::ChestInteraction);
}

// The first `Goods` holds what the player gets, the second what it cost. A free chest, for
// instance, is reported as one `freeChest` item against 1 of `Currency::Ad`, so a watched video
// counts as a price too.
void ReportChestTrade(std::string_view buttonId, std::string_view item, Analytics::ChestType chest,
                      AnalyticsData::VirtualCurrencyData price) {
    Analytics::SendTransactionEvent("chest_screen", "Chests", buttonId, Analytics::TransactionType::TRADE, "use",
                                    Purchasing::Goods({Analytics::CreateItemData(1, item, "chest")}, {}),
                                    Purchasing::Goods({}, {std::move(price)}), chest);
}

void ReportVideoWatched(Analytics::RVType type) {
    Analytics::SendRVEvent(Analytics::RVEventType::rvWatched, type, PublishingServicesController::RvReady());
}

void TellVideoFailed(Analytics::RVType type) {
    Analytics::SendRVEvent(Analytics::RVEventType::rvImpression, type, 1);
    PanelManager::Instance->popupController->PopupOrQueue(
        PopupInfo::Message(LocIDs::Failed_Ad_Title, LocIDs::Failed_Ad_Desc));
}

void OpenShop() {
    Breadcrumb("Open Shop");
    PanelManager::Instance->SwitchToScreen(PanelID::Chests, PanelID::Store);
}

}  // namespace

// When coins are short, the pop-up is given only the shortfall: at a price of 500 with 380 coins
// that is 120. Its callback runs `BuyChestSuccessful`, which charges the full price.
void UIChestScreen::BuyChest() {
    const int price = Variables::GetInt("CostToBuyChest");
    if (Inventory::HasEnoughCurrency(Currency::Coin, price)) {
        BuyChestSuccessful();
        return;
    }
    Inventory::CurrencyPopUp(
        Currency::Coin, price - Inventory::coins, {}, [self = Ref(this)] { self->BuyChestSuccessful(); }, {},
        PanelID::Chests);
}

// Checks no balance itself; that is left to `BuyChest` and the pop-up. The price is read afresh
// from `Variables`, not handed over.
void UIChestScreen::BuyChestSuccessful() {
    Inventory::SubtractCurrency(Currency::Coin, Variables::GetInt("CostToBuyChest"));
    ChestManager::AddChest(true);
    RefreshUI();
    ReportChestButton("chestBuy");
}

// If the manager starts nothing, only the display is brought up to date: no animation, no
// analytics and no change to the tutorial.
void UIChestScreen::StartOpenChest() {
    if (!ChestManager::StartOpeningChest()) {
        RefreshUI();
        return;
    }
    if (lessonOn) {
        FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::ChestUnlockButton);
    } else {
        FTUEMenuManager::instance->HideFTUE(false);
    }
    Breadcrumb("Start Opening Chest");
    chestAnim->SetTrigger("IsOpening");
    Analytics::SendAchievemntEvent("chest_completion", "Start Opening Chest",
                                   Analytics::AchievementType::chestCompletion, "chest_screen", "Chests",
                                   Analytics::CreateRewardData("Chest_Complete", Purchasing::Goods({}, {})));
    ReportChestButton("chestsStartOpening");
    RefreshUI();
}

// Unpaid openings in the lesson take the tutorial's path, others the plain one. A paid opening
// checks and charges the same `costToSkip`, so the two cannot differ, and it sends the player to
// the store if the berries do not suffice.
void UIChestScreen::OpenTimedChest(bool bought) {
    // A button left over from before the chest was opened elsewhere; nothing is paid for a chest that is not there.
    if (!ChestManager::ChestBeingOpened()) {
        RefreshUI();
        return;
    }
    if (!bought) {
        if (lessonOn) {
            OpenTimedChestFTUE();
        } else {
            OpenTimedChestSuccessful();
        }
        ReportChestButton("chestOpenTimeout");
    } else if (Inventory::HasEnoughCurrency(Currency::Berry, costToSkip)) {
        Purchasing::ReportButton("chestOpenBuy", Analytics::UIAction::Purchase);
        Inventory::SubtractCurrency(Currency::Berry, costToSkip);
        OpenTimedChestSuccessful();
    } else {
        OpenShop();
    }
}

void UIChestScreen::OpenTimedChestSuccessful() {
    OpenStoredChest(false);
}

// Each of the three buttons must carry an `FTUEMoveToFront`, as the result of `Get` is used
// unchecked. The `true` passed on at the end reaches `HandOver` as `lessonChest`, which makes the
// rewards screen lead back to the main menu.
void UIChestScreen::OpenTimedChestFTUE() {
    for (const Ref<Object>& button : {startOpenButton, openButton, openNowFTUEButton}) {
        button->Get<FTUEMoveToFront>()->Enlist();
    }
    FTUEMenuManager::instance->HideFTUE(false);
    FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::ChestOpenButton);
    OpenStoredChest(true);
}

void UIChestScreen::OpenStoredChest(bool ftue) {
    if (!ChestManager::OpenChest(Rarity::Special, true, ftue)) {
        RefreshUI();
        return;
    }
    // Triggers that no transition has used yet would otherwise carry over from this chest to the
    // next one.
    chestAnim->ResetTrigger("IsOpening");
    chestAnim->ResetTrigger("IsReady");
    // Asked after the chest has been opened, so it is about those still in store: with one left,
    // the chest object enters again.
    if (ChestManager::HasChestToOpen()) {
        chestAnim->SetTrigger("ReEnter");
    }
    RefreshUI();
    HandOver(Rarity::Special, ftue);
}

// Opens nothing yet. The chest stays as it is until the answer about the video arrives in
// `OnTimedChestAd`.
void UIChestScreen::OpenTimedChestAd() {
    ReportChestButton("chestOpenAd");
    PublishingServicesController::OnRvButtonPress(
        PublishingServicesController::AnswerTo(Ref(this), &UIChestScreen::OnTimedChestAd));
}

void UIChestScreen::OnTimedChestAd(bool successful) {
    if (!successful) {
        TellVideoFailed(Analytics::RVType::SkipChestWaitTime);
        return;
    }
    OpenTimedChestSuccessful();
    ReportVideoWatched(Analytics::RVType::SkipChestWaitTime);
}

void UIChestScreen::OpenFreeChest() {
    ReportChestButton("chestOpenFree");
    PublishingServicesController::OnRvButtonPress(
        PublishingServicesController::AnswerTo(Ref(this), &UIChestScreen::OnFreeChestAd));
}

// A failed video leaves the chest untouched and only tells the player. On success the contents are
// settled by `OpenChest` before `HandOver`, because the rewards screen reads them back from the
// manager as the last opened chest.
void UIChestScreen::OnFreeChestAd(bool successful) {
    if (!successful) {
        TellVideoFailed(Analytics::RVType::FreeChest);
        return;
    }
    ChestManager::OpenChest(Rarity::Free, false, false);
    RefreshUI();
    HandOver(Rarity::Free);
    ReportVideoWatched(Analytics::RVType::FreeChest);
    ReportChestTrade("buy_free_chest", "freeChest", Analytics::ChestType::FreeChest,
                     Analytics::CreateVirtualCurrencyData(Analytics::VirtualCurrencyType::GRIND, Currency::Ad, 1));
}

void UIChestScreen::OpenLegendaryChest() {
    // Sent before the balance is checked, so presses that end in the store are counted too.
    // `OpenTimedChest` reports its purchase only once the berries are known to suffice.
    Purchasing::ReportButton("chestOpenPremium", Analytics::UIAction::Purchase);
    if (Inventory::HasEnoughCurrency(Currency::Berry, costForLegendary)) {
        OpenLegendaryChestSuccessful();
    } else {
        OpenShop();
    }
}

// Relies on `OpenLegendaryChest` having checked the balance. The report and the charge both use
// `costForLegendary`, so they name the same amount.
void UIChestScreen::OpenLegendaryChestSuccessful() {
    ReportChestTrade("buy_legendary_chest", "legendaryChest", Analytics::ChestType::LegendaryChest,
                     Analytics::CreateVirtualCurrencyData(Analytics::VirtualCurrencyType::PREMIUM, Currency::Berry,
                                                          costForLegendary));
    Inventory::SubtractCurrency(Currency::Berry, costForLegendary);
    ChestManager::OpenChest(Rarity::Legendary, false, false);
    RefreshUI();
    HandOver(Rarity::Legendary);
}

// Must come after `ChestManager::OpenChest`, whose result the rewards screen shows.
void UIChestScreen::HandOver(Rarity rarity, bool lessonChest) {
    UIRewardsScreen::chestRarity = rarity;
    UIRewardsScreen::toReturnTo = PanelID::Chests;
    // It may still be on its way out, and must start afresh.
    PanelManager::Instance->TurnOffScreenImmediately(PanelID::RewardUnlock);
    // Set only after the screen has been turned off, since `UIRewardsScreen::OnDisable` clears
    // this flag. Set any earlier, a lesson's chest could be taken for an ordinary one. The two
    // fields above are not touched there, so they may be set first.
    UIRewardsScreen::lessonChest = lessonChest;
    switchToRewards->Switch();
}
