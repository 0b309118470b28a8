/*
 * Shows one boost of a costume as a row and sells its next level. Refresh stores the character,
 * costume and item, and Init then reads the level back from the item settings, picks a price and
 * draws the row. A press runs from UpgradeItem to UpgradeCostume, which asks for a video, pays at
 * once or offers to cover the shortfall, and each route ends in UpgradeCosutmeCallback. On success
 * that raises the level and runs Init again, so the level, price and currency fields describe the
 * next step. Refresh has to come first, because Init reads prices through the stored item.
 */
#include "frontend/characters/UICostumeUpgradeItem.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/BalanceText.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/economy/Inventory.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

using RVEventType = AnalyticsManager::RVEventType;

namespace {

// The costume's price lists start at DoubleCoins, so the ability is rebased before the lookup:
// DoubleCoins itself reads entry 0. An ability that comes before DoubleCoins would give a negative
// index. The result refers into the costume and must not outlive it.
const std::vector<int>& BoostPrices(const CharacterItem& costume, AbilityType ability) {
    return At(costume.boostCosts, ToInt(ability) - ToInt(AbilityType::DoubleCoins)).costs;
}

void SendVideoEvent(RVEventType event) {
    AnalyticsManager::SendRVEvent(event, AnalyticsManager::RVType::CostumeUpgrade, 1);
}

}  // namespace

void UICostumeUpgradeItem::Describe(Schema<UICostumeUpgradeItem>& schema) {
    schema.Field("ability", &UICostumeUpgradeItem::ability)
        .Field("costumeUpgradeButton", &UICostumeUpgradeItem::costumeUpgradeButton)
        .Field("costumeUpgradeCost", &UICostumeUpgradeItem::costumeUpgradeCost)
        .Field("costumeUpgradeNameLoc", &UICostumeUpgradeItem::costumeUpgradeNameLoc)
        .Field("costumeUpgradeType", &UICostumeUpgradeItem::costumeUpgradeType)
        .Field("costumeUpgradeNotches", &UICostumeUpgradeItem::costumeUpgradeNotches)
        .Field("costumeUpgradeNotchesActive", &UICostumeUpgradeItem::costumeUpgradeNotchesActive)
        .Field("upgradeComplete", &UICostumeUpgradeItem::upgradeComplete)
        .Field("upgradeButtonContent", &UICostumeUpgradeItem::upgradeButtonContent);
    schema.Method("UpgradeItem", &UICostumeUpgradeItem::UpgradeItem)
        .Method("OpenDetailsPanel", &UICostumeUpgradeItem::OpenDetailsPanel)
        .Method("FTUEEnsureHasEnoughCurrencyToUpgrade", &UICostumeUpgradeItem::FTUEEnsureHasEnoughCurrencyToUpgrade);
}
REGISTER_TYPE(UICostumeUpgradeItem);

// Relies on boosts and tokens being declared in the same order: the boost two places after
// DoubleCoins is paid with the currency two places after DoubleToken. Abilities before DoubleCoins
// are paid in coins. Reordering either enum changes what a boost costs.
Currency UICostumeUpgradeItem::AbilityToCurrency(AbilityType type) {
    const int boost = ToInt(type) - ToInt(AbilityType::DoubleCoins);
    return boost < 0 ? Currency::Coin : static_cast<Currency>(ToInt(Currency::DoubleToken) + boost);
}

// The entry at the level itself is not read, only those on either side. With prices 100, 0, 300
// and level 1 the result is 100 + (300 - 100) / 2 = 200. At level 0 there is no earlier price, so
// 0 is used, and a following price of 51 gives 25 after rounding down. The list must have an entry
// after the given level.
int UICostumeUpgradeItem::SubstitutePrice(const std::vector<int>& prices, int level) {
    const int before = level > 0 ? At(prices, level - 1) : 0;
    return before + (At(prices, level + 1) - before) / 2;
}

// Needs an item set by Refresh, since the pointer is followed without a test.
const std::vector<int>& UICostumeUpgradeItem::Prices() const {
    return BoostPrices(*currentCostumeObj, ability);
}

// Characters unlock in enum order: the stored number has to reach this character's own number.
// With nothing stored it reads as 0, so a character numbered above 0 does not pass. This is also
// where a row with no item yet is answered with false.
bool UICostumeUpgradeItem::IsAvailable() const {
    return currentCostumeObj && PlayerPrefsManager::CostumeIsOwned(currentCostumeObj->itemID, currentChar) &&
           PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked, 0) >= ToInt(currentChar);
}

void UICostumeUpgradeItem::Refresh(int character, int costume, const CharacterItem& costumeItem) {
    currentChar = static_cast<CharacterType>(character);
    currentCostume = costume;
    // Only the address is kept, so the item has to stay alive until another Refresh replaces it.
    currentCostumeObj = &costumeItem;
    Init();
}

void UICostumeUpgradeItem::Init() {
    costumeUpgradeNameLoc->SetCSVLineNo(MenuHelpers::TextAfter(LocIDs::Dravik_Perk, ToInt(ability)));
    // Set afresh on each run, because ChoosePrice may have switched it to Ad for the previous
    // level.
    currencyToUpgrade = AbilityToCurrency(ability);
    maxed = Global::itemSettings->CostumeAbilityLevelIsMax(currentChar, currentCostume, ability);
    currentLevel = Global::itemSettings->GetCostumeAbilityLevel(currentChar, currentCostume, ability);
    // At the top level no price is looked up and currentCost keeps its old value, which is why
    // ShowButton and CanAffordUpgrade test maxed as well.
    if (!maxed) {
        ChoosePrice();
    }
    // The price list has one entry for each level that can be bought, so its length is also the
    // number of notches.
    MenuHelpers::ShowFirst(costumeUpgradeNotches, Count(Prices()));
    MenuHelpers::ShowFirst(costumeUpgradeNotchesActive, currentLevel);
    ShowButton();
}

// A listed price of 0 marks a step paid by watching a video. If a video is ready, the currency
// becomes Ad and the cost stays 0. If not, the boost's own token is kept and a price is made from
// the neighbouring steps. The availability event goes out each time Init lands on an offered
// video, redraws included.
void UICostumeUpgradeItem::ChoosePrice() {
    currentCost = At(Prices(), currentLevel);
    if (currentCost != 0) {
        return;
    }
    if (PublishingServicesController::instance->RvReady()) {
        currencyToUpgrade = Currency::Ad;
        SendVideoEvent(RVEventType::rvAvailable);
    } else {
        currentCost = SubstitutePrice(Prices(), currentLevel);
    }
}

void UICostumeUpgradeItem::ShowButton() {
    const bool available = IsAvailable();
    const bool byVideo = !maxed && currentCost == 0;
    costumeUpgradeButton->SetInteractable(available && !maxed);
    costumeUpgradeButton->transformToAnimate = maxed ? upgradeComplete->Get<Rect>() : upgradeButtonContent;
    upgradeComplete->SetActive(available && maxed);

    costumeUpgradeType->picture = At(Global::icons->currencyIcons, currencyToUpgrade);
    // A token icon is shown even for a costume that is not owned, so its price can be seen. A
    // video icon needs the costume to be available, and a maxed boost has no icon at all.
    costumeUpgradeType->Owner()->SetActive(!maxed && (available || !byVideo));
    costumeUpgradeCost->Owner()->SetActive(!byVideo);
    const int held = Inventory::GetAmountOfCurrency(currencyToUpgrade);
    // Reads as held over needed. A maxed boost does not count as a video step, so the label stays
    // visible and shows a dash for the need.
    costumeUpgradeCost->SetText(fmt::format("{}/{}", BalanceText(held), maxed ? "-" : std::to_string(currentCost)));
}

// A video step needs no balance, so Ad counts as affordable. The answer rests on the price chosen
// by the last Init.
bool UICostumeUpgradeItem::CanAffordUpgrade() const {
    return !maxed && IsAvailable() &&
           (currencyToUpgrade == Currency::Ad || Inventory::HasEnoughCurrency(currencyToUpgrade, currentCost));
}

// Reports the press before its outcome is known, so presses that end in a failed video or a
// declined offer are counted too.
void UICostumeUpgradeItem::UpgradeItem() {
    const std::string name = fmt::format("Upgrade_Costume_{}_{}_{}", currentChar, currentCostume, ability);
    AnalyticsManager::SendUIInteractionEvent(AnalyticsManager::ConvertToCamelCase(name, true),
                                             AnalyticsManager::UIAction::Purchase, AnalyticsManager::UIType::Button);
    Breadcrumb(fmt::format("Upgrade {}", ability));
    UpgradeCostume();
}

void UICostumeUpgradeItem::UpgradeCostume() {
    // The answers may arrive after this call has returned, so they carry their own Ref to the row.
    const Ref<UICostumeUpgradeItem> row = this;
    if (currencyToUpgrade == Currency::Ad) {
        PublishingServicesController::instance->OnRvButtonPress(
            PublishingServicesController::AnswerTo(row, &UICostumeUpgradeItem::UpgradeCosutmeCallback));
    } else if (Inventory::HasEnoughCurrency(currencyToUpgrade, currentCost)) {
        UpgradeCosutmeCallback(true);
    } else {
        // Once the shortfall is covered, the normal purchase runs, and it reads the price from the
        // fields at that moment.
        MenuHelpers::OfferShortfall({currencyToUpgrade, currentCost}, PanelID::Characters,
                                    [row] { row->UpgradeCosutmeCallback(true); });
    }
}

// Of the three routes only the video can report failure here; the other two pass true. A failure
// leaves the level and the drawn row as they were.
void UICostumeUpgradeItem::UpgradeCosutmeCallback(bool successful) {
    if (successful) {
        RaiseLevel();
        // Has to follow RaiseLevel, which still needs the price and level that were just paid for.
        Init();
        UINotifier::UpdateNotifiers();
        return;
    }
    if (currencyToUpgrade == Currency::Ad) {
        SendVideoEvent(RVEventType::rvImpression);
    }
    MenuHelpers::ShowFailedVideoPopup();
}

// Works on the level and price as they were before the purchase. The fields are not moved on here;
// the Init that follows does that.
void UICostumeUpgradeItem::RaiseLevel() {
    MenuHelpers::FinishStep(MenuFTUEType::CostumeUpgrade);
    UICharactersScreen::SendAnalyticEvent(
        currencyToUpgrade, currentCost,
        fmt::format("{}_costume_{}_{}_{}", currentChar, currentCostume, ability, currentLevel), "costumeUpgrade",
        fmt::format("costume_{}_{}", currentCostume, currencyToUpgrade));
    // For a video step the cost is 0, so nothing is taken.
    Inventory::SubtractCurrency(currencyToUpgrade, currentCost);
    if (currencyToUpgrade == Currency::Ad) {
        SendVideoEvent(RVEventType::rvWatched);
    }
    // Boosts are raised on the equipped costume, so this one is put on first.
    Global::WearCostume(currentChar, currentCostume);
    Global::itemSettings->LevelUpCostume(currentChar, ability);
    // The level passed is the one before the raise, while the question about the top is asked
    // again after it, since the maxed field is out of date by now. Going from 2 to a top level of
    // 3 passes 2 and true.
    UICharactersScreen::instance->ShowGain(
        ability, currentLevel, Global::itemSettings->CostumeAbilityLevelIsMax(currentChar, currentCostume, ability),
        *costumeUpgradeButton->Owner());
    MissionManager::instance->AddObjectiveProgress(Achievements::UpgradeCostumes, 1, PanelID::Characters, false);
    AnalyticsManager::SendLevelUpEvent(AnalyticsManager::LevelUpType::costumeLevelUp, currentChar, currentCostume);
    CharacterPreviewArea::instance->UpgradeCharacter();
    Global::itemSettings->SaveCostumeLevelsToPlayerPrefs();
    Audio::Play("UI_Character_Upgrade");
}

// Presses are ignored while an FTUE step is showing.
void UICostumeUpgradeItem::OpenDetailsPanel() {
    if (FTUEMenuManager::instance->IsShowingFTUE()) {
        return;
    }
    Breadcrumb(fmt::format("Open Ability Popup {}", ability));
    UICharactersScreen::instance->EnablePerkPopup(ability);
}

// Adds the full price on top of the balance without looking at it: 30 held and a price of 50 leave
// 80. The row is not redrawn, so its label keeps the old amount until the next Init.
void UICostumeUpgradeItem::FTUEEnsureHasEnoughCurrencyToUpgrade() {
    Inventory::AddCurrency(currencyToUpgrade, currentCost);
}

void UICostumeUpgradeItemHidden::Describe(Schema<UICostumeUpgradeItemHidden>& schema) {
    schema.Field("ability", &UICostumeUpgradeItemHidden::ability)
        .Field("costumeUpgradeNotches", &UICostumeUpgradeItemHidden::costumeUpgradeNotches)
        .Field("costumeUpgradeNotchesActive", &UICostumeUpgradeItemHidden::costumeUpgradeNotchesActive);
}
REGISTER_TYPE(UICostumeUpgradeItemHidden);

// Keeps nothing between calls, so it has to be called again after a level is bought for the
// notches to follow.
void UICostumeUpgradeItemHidden::Init(const CharacterItem& costumeObj, int currentChar, int currentCostume) {
    const auto character = static_cast<CharacterType>(currentChar);
    MenuHelpers::ShowFirst(costumeUpgradeNotches, Count(BoostPrices(costumeObj, ability)));
    MenuHelpers::ShowFirst(costumeUpgradeNotchesActive,
                           Global::itemSettings->GetCostumeAbilityLevel(character, currentCostume, ability));
}
