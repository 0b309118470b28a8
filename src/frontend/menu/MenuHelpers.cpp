/*
 * Small services shared by the menu screens: filling labels with substituted text, closing
 * tutorial steps, offering missing currency and reporting trades. The functions keep no state of
 * their own; they pass work on to the localisation, tutorial, inventory, popup and analytics
 * singletons, which must exist before a call.
 */
#include "frontend/menu/MenuHelpers.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "progression/economy/Inventory.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

// The lock itself still counts as available: with a lock of 4, environment 4 gives false and 5
// gives true.
bool MenuHelpers::IsComingSoon(int environmentNumber) {
    return environmentNumber > ToInt(Global::progressLock);
}

void MenuHelpers::ShowWithNames(UILocLabelBase& label, LocIDs text, std::initializer_list<LocIDs> names) {
    std::vector<std::string> substitutes;
    for (const LocIDs name : names) {
        substitutes.emplace_back(LocManager::instance->Get(name));
    }
    // The substitutes are in place before the text that uses them is chosen.
    label.SetSubstituteStrings(substitutes, false);
    label.SetCSVLineNo(text);
}

void MenuHelpers::ShowUntranslated(UILocLabelBase& label, const std::string& text) {
    // The string travels as the sole substitute of a stock text, so it needs no entry of its own
    // in the localisation table.
    label.SetSubstituteStrings({text}, false);
    label.SetCSVLineNo(LocIDs::Value_Replacement);
}

void MenuHelpers::ShowFirst(std::span<const Ref<Object>> objects, int count) {
    for (int i = 0; i < Count(objects); ++i) {
        // A count of zero or less switches everything off, and one beyond the end switches
        // everything on.
        objects[i]->SetActive(i < count);
    }
}

void MenuHelpers::FinishStep(MenuFTUEType step) {
    // The check lets screens call this freely: a step that is not showing is neither reported nor
    // hidden.
    if (FTUEMenuManager::instance->IsShowingFTUE(step)) {
        FTUEMenuManager::instance->SendFTUEAnalytic(step);
        FTUEMenuManager::instance->HideFTUE(false);
    }
}

void MenuHelpers::ShowFailedVideoPopup() {
    PopupMessageBase::PopupInfo popup;
    popup.popupId = PopupWindowContainer::PopupIDs::Default;
    popup.titleLabelsID = LocIDs::Failed_Ad_Title;
    popup.messageLabelsID = LocIDs::Failed_Ad_Desc;
    popup.confirmLabelsID = {LocIDs::OK};
    PanelManager::Instance->popupController->PopupOrQueue(popup);
}

void MenuHelpers::OfferShortfall(CurrencyAndCost price, PanelID from, std::function<void()> onComplete,
                                 std::function<void()> onAttempt) {
    // A price of 500 with 320 in the wallet gives 180. Callers should have found the wallet short
    // first, or the result is zero or negative.
    const int shortfall = price.cost - Inventory::GetAmountOfCurrency(price.currencyType);
    // `onAttempt` is handed over twice and so must be copied, while `onComplete` is used once and
    // can be moved.
    Inventory::CurrencyPopUp(price.currencyType, shortfall, onAttempt, std::move(onComplete), onAttempt,
                             price.currencyType == Currency::Coin ? from : PanelID::None);
}

void MenuHelpers::SendTrade(std::string_view shopId, std::string_view shopName, std::string_view buttonId,
                            std::string_view itemName, std::string_view itemType, CurrencyAndCost price) {
    const auto noMoney = AnalyticsManager::CreateRealCurrencyData(AnalyticsManager::localCurrency, 0);
    const auto item = AnalyticsManager::CreateItemData(1, itemName, itemType);
    // A free item is reported with a price of 1, since the amount is never let below that.
    const auto paid = AnalyticsManager::CreateVirtualCurrencyData(price.currencyType, std::max(price.cost, 1));
    AnalyticsManager::SendTransactionEvent(shopId, shopName, buttonId, AnalyticsManager::TransactionType::TRADE, "use",
                                           AnalyticsManager::CreateProduct({item}, noMoney, {}),
                                           AnalyticsManager::CreateProduct({}, noMoney, {paid}));
}
