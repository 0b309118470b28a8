/*
 * Holds the confirmation, connection check and analytics helpers that the shop's tiles and pop-ups
 * call. A purchase passes from ConfirmWithMoney to Confirm, and from there to the publishing
 * service.
 */
#include "frontend/store/Purchasing.h"

#include "engine/platform/Device.h"
#include "foundation/localisation/LocManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

// Nothing here takes the loading panel down again. That is left to `buy` or to whatever it starts,
// as StoreItem::PurchaseSuccessful does.
void Purchasing::Confirm(LocIDs title, std::function<void()> buy) {
    PanelManager::Instance->popupController->PopupOrQueue(
        PopupInfo::ConfirmPurchase(LocManager::instance->Get(title), [buy = std::move(buy)] {
            PanelManager::Instance->EnableScreen(PanelID::Loading);
            buy();
        }));
}

void Purchasing::ConfirmWithMoney(LocIDs title, const std::string& itemKey) {
    // Checked before the question is asked, so an offline player is not asked to confirm.
    if (!Device::facts.networkReachable) {
        PanelManager::Instance->popupController->PopupOrQueue(PopupInfo::NoConnection());
        return;
    }
    // The key is captured by value because the callback can run after the caller's string is gone.
    Confirm(title, [itemKey] { PublishingServicesController::OnPurchaseButtonPress(AppInfo::ProductId(itemKey)); });
}

void Purchasing::ReportButton(std::string_view name, AnalyticsManager::UIAction action) {
    AnalyticsManager::SendUIInteractionEvent(name, action, AnalyticsManager::UIType::Button);
}

AnalyticsData::Product Purchasing::Goods(std::vector<AnalyticsData::ItemData> items,
                                         std::vector<AnalyticsData::VirtualCurrencyData> currencies) {
    return AnalyticsManager::CreateProduct(std::move(items),
                                           AnalyticsManager::CreateRealCurrencyData(AnalyticsManager::localCurrency, 0),
                                           std::move(currencies));
}
