/*
 * Shows how far a character's perk has been raised and sells the next level. Refresh reads the
 * level from CharacterLevel, works out the price and draws the panel. UpgradeCharacter then asks
 * for a video, pays directly or offers to cover a shortfall, and a finished attempt comes back
 * through UpgradeCharacterCallback, which refreshes the panel whatever the result. While a
 * shortfall offer is open, isShowingPremiumPopup holds back further presses.
 */
#include "frontend/characters/UIPerkUpgradePanel.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterLevel.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

using RVEventType = AnalyticsManager::RVEventType;

namespace {

void SendVideoEvent(RVEventType event) {
    AnalyticsManager::SendRVEvent(event, AnalyticsManager::RVType::CharacterUpgrade, 1);
}

}  // namespace

void UIPerkUpgradePanel::Describe(Schema<UIPerkUpgradePanel>& schema) {
    schema.Field("notchesFilled", &UIPerkUpgradePanel::notchesFilled)
        .Field("currencyHeirarchy", &UIPerkUpgradePanel::currencyHeirarchy)
        .Field("completeHeirarchy", &UIPerkUpgradePanel::completeHeirarchy)
        .Field("characterUpgradeTypeHeirarchy", &UIPerkUpgradePanel::characterUpgradeTypeHeirarchy)
        .Field("perkName", &UIPerkUpgradePanel::perkName)
        .Field("upgradeCost", &UIPerkUpgradePanel::upgradeCost)
        .Field("characterUpgradeType", &UIPerkUpgradePanel::characterUpgradeType)
        .Field("characterUpgradeTypeBack", &UIPerkUpgradePanel::characterUpgradeTypeBack)
        .Field("characterUpgradeAdContainer", &UIPerkUpgradePanel::characterUpgradeAdContainer)
        .Field("icon", &UIPerkUpgradePanel::icon)
        .Field("upgradeButton", &UIPerkUpgradePanel::upgradeButton)
        .Field("upgradeButtonContent", &UIPerkUpgradePanel::upgradeButtonContent);
    schema.Method("UpgradeCharacter", &UIPerkUpgradePanel::UpgradeCharacter)
        .Method("EnablePerkPopup", &UIPerkUpgradePanel::EnablePerkPopup);
}
REGISTER_TYPE(UIPerkUpgradePanel);

void UIPerkUpgradePanel::OnFrame() {
    // A cancelled pop-up calls nothing back.
    if (isShowingPremiumPopup && !PanelManager::Instance->IsScreenEnabled(PanelID::Popups)) {
        isShowingPremiumPopup = false;
    }
}

void UIPerkUpgradePanel::Refresh(int character, int costume) {
    currentChar = static_cast<CharacterType>(character);
    currentCostume = costume;
    // The stored level counts from 1, the notches and price entries from 0. A stored level of 4
    // gives 3: three notches are filled and entry 3 holds the next price.
    characterLevel = CharacterLevel::GetLevel(currentChar) - 1;

    const bool atTop = CharacterLevel::IsAtTop(currentChar);
    upgradeButton->SetInteractable(!atTop);
    upgradeButton->transformToAnimate = atTop ? completeHeirarchy->Get<Rect>() : upgradeButtonContent;
    currencyHeirarchy->SetActive(!atTop);
    completeHeirarchy->SetActive(atTop);
    // At the top there is no next price, so the old one stays in the field, hidden along with
    // currencyHeirarchy and out of reach behind the disabled button.
    if (!atTop) {
        ShowNextPrice();
    }
    perkName->SetCSVLineNo(MenuHelpers::TextAfter(LocIDs::Dravik_Perk, character));
    MenuHelpers::ShowFirst(notchesFilled, characterLevel);
    icon->picture = At(Global::icons->abilityIcons, character);
    // Any redraw frees the button again, even if an offer was still marked as open.
    isShowingPremiumPopup = false;
}

CurrencyAndCost UIPerkUpgradePanel::ListedPrice(int entry) const {
    return {CharacterLevel::GetCurrencyOfLevel(entry, currentChar),
            CharacterLevel::GetPriceOfLevel(entry, currentChar)};
}

// A cost of 0 stands for a video. The drawing goes by the cost but a press goes by the currency,
// so a table entry with cost 0 has to carry Currency::Ad for the press to start a video.
void UIPerkUpgradePanel::ShowNextPrice() {
    price = ListedPrice(characterLevel);
    if (price.cost == 0 && !PublishingServicesController::instance->RvReady()) {
        UseSubstitutePrice();
    }
    // Taken after the substitution, so a replaced price is drawn like any listed one. The cost
    // with its icon and the video container are never shown together.
    const bool byVideo = price.cost == 0;
    upgradeCost->SetText(std::to_string(price.cost));
    upgradeCost->Owner()->SetActive(!byVideo);
    characterUpgradeTypeHeirarchy->SetActive(!byVideo);
    characterUpgradeAdContainer->Owner()->SetActive(byVideo);
    characterUpgradeType->picture = At(Global::icons->currencyIcons, price.currencyType);
    characterUpgradeTypeBack->picture = At(Global::icons->currencyIconsBackground, price.currencyType);
}

// Builds a price from the entries on both sides of the video step, so such a step belongs between
// two others in the table. The neighbours may differ in currency as well as cost, and GenerateCost
// settles both.
void UIPerkUpgradePanel::UseSubstitutePrice() {
    const CurrencyAndCost before = ListedPrice(characterLevel - 1);
    const CurrencyAndCost after = ListedPrice(characterLevel + 1);
    price = Inventory::GenerateCost(before.currencyType, before.cost, after.currencyType, after.cost);
    if (price.currencyType == Currency::Ad) {
        SendVideoEvent(RVEventType::rvAvailable);
    }
}

// Uses the price as last drawn rather than looking it up again, so the player is charged what the
// panel shows. A press during an open offer is dropped before it is reported.
void UIPerkUpgradePanel::UpgradeCharacter() {
    if (isShowingPremiumPopup) {
        return;
    }
    AnalyticsManager::SendUIInteractionEvent(
        AnalyticsManager::ConvertToCamelCase(fmt::format("Upgrade_{}_Perk", currentChar), true),
        AnalyticsManager::UIAction::UpgradeCharacter, AnalyticsManager::UIType::Button);
    Breadcrumb("Upgrade Character Perk");

    // Held by the answers below, which may run long after this call has returned.
    const Ref<UIPerkUpgradePanel> panel = this;
    if (price.currencyType == Currency::Ad) {
        PublishingServicesController::instance->OnRvButtonPress(
            PublishingServicesController::AnswerTo(panel, &UIPerkUpgradePanel::UpgradeCharacterCallback));
    } else if (Inventory::HasEnoughCurrency(price.currencyType, price.cost)) {
        UpgradeCharacterCallback(true);
    } else {
        MenuHelpers::OfferShortfall(
            price, PanelID::Characters, [panel] { panel->UpgradeCharacterCallback(true); },
            [panel] { panel->UpdateCharacterFailureCallback(); });
        // Set on this route alone. It is cleared by a refresh, by the failure callback, by opening
        // the perk pop-up, or by OnFrame once the pop-up screen is gone.
        isShowingPremiumPopup = true;
    }
}

// False comes only from the video route, since a failed offer has its own callback. The refresh
// also runs after a failure and checks for a video again, so a step whose video is no longer ready
// can come back with a substitute price.
void UIPerkUpgradePanel::UpgradeCharacterCallback(bool successful) {
    if (successful) {
        RaiseLevel();
    } else {
        if (price.currencyType == Currency::Ad) {
            SendVideoEvent(RVEventType::rvImpression);
        }
        MenuHelpers::ShowFailedVideoPopup();
    }
    Refresh(ToInt(currentChar), currentCostume);
    UINotifier::UpdateNotifiers();
}

// Spends the price and raises the stored level, while price and characterLevel keep their old
// values until the caller refreshes. The analytics and the gain display depend on that.
void UIPerkUpgradePanel::RaiseLevel() {
    // The cast relies on the first abilities being declared in the same order as the characters.
    const auto perk = static_cast<AbilityType>(currentChar);
    MenuHelpers::FinishStep(MenuFTUEType::Perk);
    UICharactersScreen::SendAnalyticEvent(price.currencyType, price.cost, fmt::format("{}_{}", perk, characterLevel),
                                          "characterUpgrade", fmt::format("perk_upgrade_{}", perk));
    Inventory::SubtractCurrency(price.currencyType, price.cost);
    // Counts up from the stored level, not from characterLevel, which is one lower: stored 3 with
    // characterLevel 2 becomes 4. Saving comes after, so that the new level is the one written.
    CharacterLevel::SetLevel(currentChar, CharacterLevel::GetLevel(currentChar) + 1);
    CharacterLevel::SaveLevels();
    // Gets the level before the raise, but IsAtTop already sees the new one, so this cannot move
    // above SetLevel.
    UICharactersScreen::instance->ShowGain(perk, characterLevel, CharacterLevel::IsAtTop(currentChar),
                                           *upgradeButton->Owner());
    if (price.currencyType == Currency::Ad) {
        SendVideoEvent(RVEventType::rvWatched);
    }
    AnalyticsManager::SendLevelUpEvent(AnalyticsManager::LevelUpType::perkLevelUp, currentChar, currentCostume);
    MissionManager::instance->AddObjectiveProgress(Achievements::UpgradePerks, 1, PanelID::Characters, false);
    CharacterPreviewArea::instance->UpgradeCharacter();
    Audio::Play("UI_Character_Upgrade");
}

// Also drops the mark of an open offer, so the upgrade button answers again.
void UIPerkUpgradePanel::EnablePerkPopup(AbilityType perk) {
    UICharactersScreen::instance->EnablePerkPopup(perk);
    isShowingPremiumPopup = false;
}

// Nothing was spent and the level is unchanged, so the drawn price still holds and no refresh is
// needed.
void UIPerkUpgradePanel::UpdateCharacterFailureCallback() {
    isShowingPremiumPopup = false;
}
