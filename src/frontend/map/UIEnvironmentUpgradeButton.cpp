/*
 * Sells the next step of one map piece and keeps its price, progress slider and notches in line
 * with the upgrade group that `area` and `tier` select. Init copies the group's counts and draws
 * the first price. A press goes through Upgrade, which picks a video or a currency payment, and
 * both end in UpgradeCallback. There the event and the payment read the step still being bought,
 * then the map screen counts it, and only then is the next price drawn. The flag `adBuy`, set
 * whenever a price or the video icon is drawn, decides how a video step is paid.
 */
#include "frontend/map/UIEnvironmentUpgradeButton.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

using RVEventType = AnalyticsManager::RVEventType;

namespace {

// A missing controller counts as no video, so callers fall back to a currency price.
bool VideoIsReady() {
    return PublishingServicesController::instance && PublishingServicesController::instance->RvReady();
}

void SendVideoEvent(RVEventType event) {
    AnalyticsManager::SendRVEvent(event, AnalyticsManager::RVType::EnvironmentUpgrade, 1);
}

CurrencyAndCost ListedPrice(const UpgradeGroup& group) {
    return {group.GetCurrentType(), group.GetCurrentCost()};
}

// Does not check the balance; Upgrade has to do that first. The inventory is saved at once, so the
// payment is stored before the map screen counts the step.
void Charge(CurrencyAndCost price) {
    Inventory::SubtractCurrency(price.currencyType, price.cost);
    Inventory::SaveInventoryState();
}

}  // namespace

void UIEnvironmentUpgradeButton::Describe(Schema<UIEnvironmentUpgradeButton>& schema) {
    schema.Field("anim", &UIEnvironmentUpgradeButton::anim)
        .Field("area", &UIEnvironmentUpgradeButton::area)
        .Field("tier", &UIEnvironmentUpgradeButton::tier)
        .Field("cost", &UIEnvironmentUpgradeButton::cost)
        .Field("tick", &UIEnvironmentUpgradeButton::tick)
        .Field("currencyIcons", &UIEnvironmentUpgradeButton::currencyIcons)
        .Field("upgradeSlider", &UIEnvironmentUpgradeButton::upgradeSlider)
        .Field("upgradeNotches", &UIEnvironmentUpgradeButton::upgradeNotches)
        .Field("upgradeButton", &UIEnvironmentUpgradeButton::upgradeButton);
    schema.Method("Upgrade", &UIEnvironmentUpgradeButton::Upgrade)
        .Method("ShowUpgradeGroup", &UIEnvironmentUpgradeButton::ShowUpgradeGroup)
        .Method("HideUpgradeGroup", &UIEnvironmentUpgradeButton::HideUpgradeGroup);
}
REGISTER_TYPE(UIEnvironmentUpgradeButton);

// Redraws from the cached counts alone, without asking for the group. Before Init these are 0 of
// 1, which draws an empty slider instead of dividing by zero.
void UIEnvironmentUpgradeButton::OnEnable() {
    RefreshProgress();
    RefreshUpgradeNotches();
}

UpgradeGroup& UIEnvironmentUpgradeButton::Group() const {
    return EnvironmentManager::instance->GetUpgradeGroup(area, tier);
}

void UIEnvironmentUpgradeButton::Init(UIMapScreen& screen) {
    uiMapScreen = screen;
    if (!upgradeButton) {
        upgradeButton = Owner()->GetInChildren<SuperButton>(Search::All);
    }
    Breadcrumb(fmt::format("Get Upgrade Group {} {}", area, tier));
    // The counts are copies. They change here and after a purchase, so a group altered elsewhere
    // shows up on the slider and notches only after another Init.
    upgradesCompleted = Group().upgradesCompleted;
    maxUpgrades = Group().numberOfUpgrades;
    RefreshProgress();
    ShowFirstPrice();
    RefreshUpgradeNotches();
}

// Builds a price from the steps on either side of the current one, because the video step itself
// has no currency amount to show. With two steps completed, the types and costs at indexes 1 and 3
// go into GenerateCost.
CurrencyAndCost UIEnvironmentUpgradeButton::SubstitutePrice() const {
    const UpgradeGroup& group = Group();
    const int step = group.upgradesCompleted;
    return Inventory::GenerateCost(group.GetType(step - 1), group.GetCost(step - 1), group.GetType(step + 1),
                                   group.GetCost(step + 1));
}

void UIEnvironmentUpgradeButton::ShowFirstPrice() {
    // Has to be tested first: a finished group has no current step whose type or cost could be
    // listed.
    if (Group().MaxedOut()) {
        ShowOnly(noIcon);
        tick->SetActive(true);
        upgradeButton->SetInteractable(false);
    } else if (Group().GetCurrentType() != Currency::Ad) {
        ShowPrice(ListedPrice(Group()));
    } else {
        Breadcrumb("Check rewarding add ready");
        if (VideoIsReady()) {
            ShowVideoIcon();
        } else {
            Breadcrumb("No rewarding ad, generating cost");
            ShowPrice(SubstitutePrice());
        }
    }
}

// Draws the price after a purchase. The caller has already returned if the group is maxed out, so
// a current step exists here. Unlike ShowFirstPrice, this also reports that a video is available.
void UIEnvironmentUpgradeButton::ShowNextPrice() {
    Breadcrumb("Getting new currency type");
    if (Group().GetCurrentType() != Currency::Ad) {
        Breadcrumb("Setting up upgrade button");
        ShowPrice(ListedPrice(Group()));
        return;
    }
    Breadcrumb("New type is ad");
    if (VideoIsReady()) {
        Breadcrumb("Ad available - setting up loc");
        ShowVideoIcon();
        Breadcrumb("Attempting to send RV available event");
        SendVideoEvent(RVEventType::rvAvailable);
    } else {
        Breadcrumb("Ad unavailable - generating cost");
        Breadcrumb("Setting up upgrade buttons");
        ShowPrice(SubstitutePrice());
    }
}

/// Shows one icon, or none, and no amount.
void UIEnvironmentUpgradeButton::ShowOnly(int icon) {
    for (int i = 0; i < Count(currencyIcons); ++i) {
        if (currencyIcons[i]) {
            // Passing noIcon (-1) matches no index and so hides every icon. An empty slot is an
            // error only if it is the one asked for.
            currencyIcons[i]->SetActive(i == icon);
        } else if (i == icon) {
            Log::Error("Currency icon is null!");
        }
    }
    if (cost) {
        cost->Owner()->SetActive(false);
    }
}

void UIEnvironmentUpgradeButton::ShowPrice(CurrencyAndCost price) {
    // Set before the early return below, so a missing label cannot leave a video purchase armed.
    adBuy = false;
    int icon = ToInt(price.currencyType);
    // An out-of-range currency is logged and drawn with the first icon; the amount is still shown.
    if (icon >= Count(currencyIcons)) {
        Log::Error("Currency type was invalid!");
        icon = 0;
    }
    ShowOnly(icon);
    if (!cost) {
        Log::Error("Cost was invalid!");
        return;
    }
    // ShowOnly has just hidden the label, so it must be switched on after that call.
    cost->Owner()->SetActive(true);
    cost->SetText(std::to_string(price.cost));
}

void UIEnvironmentUpgradeButton::ShowVideoIcon() {
    adBuy = true;
    // The video icon is found by position: with five icons it is index 4. A new currency icon must
    // go before it.
    ShowOnly(Count(currencyIcons) - 1);
}

void UIEnvironmentUpgradeButton::RefreshProgress() {
    // Both counts are cast so that 2 of 5 gives 0.4 and not an integer 0.
    upgradeSlider->SetValue(static_cast<float>(upgradesCompleted) / static_cast<float>(maxUpgrades));
}

void UIEnvironmentUpgradeButton::RefreshUpgradeNotches() {
    MenuHelpers::ShowFirst(upgradeNotches, upgradesCompleted);
}

std::string UIEnvironmentUpgradeButton::StepName() const {
    return fmt::format("{} {} - {}", area, tier, Group().GetType(upgradesCompleted - 1));
}

// Follows what the button last drew: `adBuy` is not worked out again here, so the player gets the
// video or the price that was on show.
void UIEnvironmentUpgradeButton::Upgrade() {
    CurrencyAndCost price = ListedPrice(Group());
    Breadcrumb("Upgrade Map " + StepName());
    if (price.currencyType == Currency::Ad) {
        if (adBuy) {
            // The controller is used without a null check because `adBuy` becomes true only after
            // VideoIsReady has found one.
            PublishingServicesController::instance->OnRvButtonPress(
                PublishingServicesController::AnswerTo(Ref(this), &UIEnvironmentUpgradeButton::UpgradeCallback));
            return;
        }
        price = SubstitutePrice();
    }
    if (Inventory::HasEnoughCurrency(price.currencyType, price.cost)) {
        UpgradeCallback(true);
    } else {
        // Once the shortfall is covered, the purchase continues through the same callback as a
        // direct payment, which charges the full price without checking the balance again.
        MenuHelpers::OfferShortfall(price, PanelID::Upgrade, [button = Ref(this)] { button->UpgradeCallback(true); });
    }
}

void UIEnvironmentUpgradeButton::UpgradeCallback(bool successful) {
    if (!successful) {
        // A failed video leaves before anything is charged or counted, and `adBuy` stays set, so
        // the step can be tried again.
        ReportFailedVideo();
        return;
    }
    Breadcrumb("Map Upgrade hiding FTUE");
    MenuHelpers::FinishStep(MenuFTUEType::UpgradeMap);
    Breadcrumb(fmt::format("Map Upgrade {} successful", StepName()));
    Breadcrumb("Setting Global volume to 1");
    Audio::SetGlobalVolume(1.0f);
    Breadcrumb("Attempting to Send Map Transaction Event");
    // This and Pay read the group's current step, so both must run before BeginUpgrading counts
    // it. Afterwards they would report and charge the step that follows.
    SendTransactionEvent(Group());
    Pay();
    Breadcrumb("Calling Map Screen Begin Upgrading");
    uiMapScreen->BeginUpgrading(area, tier);

    // Asks about the state after the step was counted. With nothing left to buy, the button goes
    // away and no next price is looked up.
    if (Group().MaxedOut()) {
        Breadcrumb("Group is maxed out - deactivating button");
        ToggleButton(false);
        return;
    }
    ShowNextPrice();
    Breadcrumb("Updating Upgrades Completed");
    upgradesCompleted = Group().upgradesCompleted;
    RefreshProgress();
    Breadcrumb("Updating notifiers");
    UINotifier::UpdateNotifiers();
    Breadcrumb("Refreshing upgrade notches");
    RefreshUpgradeNotches();
}

void UIEnvironmentUpgradeButton::ReportFailedVideo() {
    if (Group().GetCurrentType() == Currency::Ad) {
        SendVideoEvent(RVEventType::rvImpression);
    }
    MenuHelpers::ShowFailedVideoPopup();
    UINotifier::UpdateNotifiers();
}

void UIEnvironmentUpgradeButton::Pay() {
    Breadcrumb("GettingCurrency Type");
    // Kept in a local because it selects both the charge and the follow-up below.
    const bool videoStep = Group().GetCurrentType() == Currency::Ad;
    if (videoStep && !adBuy) {
        Breadcrumb("Ad Unavailable - Generating Cost");
        Breadcrumb("Ad Unavailable - Removing currency from inventory");
        Charge(SubstitutePrice());
    } else {
        Breadcrumb("Removing Currency from inventory");
        Charge(ListedPrice(Group()));
    }
    if (videoStep) {
        Breadcrumb("Attempting to send RV Watched Event");
        SendVideoEvent(RVEventType::rvWatched);
        // Cleared for the step just paid; ShowNextPrice sets it again if the next step is a video
        // too.
        adBuy = false;
    } else {
        Breadcrumb("Deactivating current upgrade icon");
    }
    ShowOnly(noIcon);
}

void UIEnvironmentUpgradeButton::SendTransactionEvent(const UpgradeGroup& group) const {
    // The count is the one before this purchase, so a piece's third step ends in "_2".
    const std::string item = fmt::format("{}{}_{}", area, group.index, group.upgradesCompleted);
    MenuHelpers::SendTrade("map_screen", "Map", fmt::format("map_{}_{}", area, tier), item, "environmentUpgrade",
                           ListedPrice(group));
}

void UIEnvironmentUpgradeButton::ShowUpgradeGroup() {
    anim->Owner()->SetActive(true);
}

// Plays the "Off" state and leaves the object active, whereas ShowUpgradeGroup works by activating
// it.
void UIEnvironmentUpgradeButton::HideUpgradeGroup() {
    anim->Play("Off", 0.0f);
}

void UIEnvironmentUpgradeButton::ToggleButton(bool shown) {
    Owner()->SetActive(shown);
}
