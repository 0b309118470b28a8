/*
 * Lets the player browse characters and costumes with a cursor, currentChar and currentCostume,
 * from which the stage, the panels and the buttons are redrawn. Browsing ends in ChangeCostume,
 * which updates the stage and calls RefreshDisplay to decide what is locked, for sale or
 * selectable. Moving the cursor does not equip anything; only a purchase or SelectCharacter does.
 * The lock checks compare the cursor with unlockedChars, so OnEnable loads both before it draws.
 * OnDisable puts the stage back to the confirmed character and the worn costumes.
 */
#include "frontend/characters/UICharactersScreen.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/CharacterScreenSelectButton.h"
#include "frontend/characters/UICharacterScreenPerkInfo.h"
#include "frontend/characters/UICostumePanel.h"
#include "frontend/characters/UIPerkUpgradePanel.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterCostumeMenu.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/items/PassiveSettings.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

using MenuHelpers::AreaName;
using MenuHelpers::CharacterName;
using UIAction = AnalyticsManager::UIAction;
using UIType = AnalyticsManager::UIType;

namespace {

void SendEvent(const std::string& name, UIAction action, UIType type = UIType::Button) {
    AnalyticsManager::SendUIInteractionEvent(AnalyticsManager::ConvertToCamelCase(name, true), action, type);
}

// Going left adds characterCount - 1 instead of subtracting 1, because % keeps the sign in C++ and
// -1 would give a negative index. With six characters, left of 0 is (0 + 5) % 6 = 5, and right of
// 5 is 6 % 6 = 0.
int Neighbour(int character, bool toRight) {
    return (character + (toRight ? 1 : characterCount - 1)) % characterCount;
}

int CostumeCount(int character) {
    return Count(Global::itemSettings->GetItemSet(static_cast<CharacterType>(character)));
}

// Ownership is stored per item ID and character, not per index, so the costume is looked up first.
// The index must therefore be in range, which is why CharacterTransition tests the bounds before
// it calls this.
bool IsOwned(CharacterType character, int costume) {
    return PlayerPrefsManager::CostumeIsOwned(At(Global::itemSettings->GetItemSet(character), costume).itemID,
                                              character);
}

/// None at the top level.
std::optional<CurrencyAndCost> NextPerkPrice(CharacterType character) {
    if (const std::optional<LevelPrice> next = CharacterLevel::NextPrice(character)) {
        return CurrencyAndCost{next->currency, next->price};
    }
    return std::nullopt;
}

// The stage may have no current preview, which is skipped, but the stage itself must exist.
// OnDisable checks for that before it calls this.
void HideHeldItem() {
    if (const Ref<CharacterCostumeMenu> shown = CharacterPreviewArea::instance->CurrentCharacterPreview()) {
        shown->SetMenuHeldItemEnabled(false);
    }
}

}  // namespace

void UICharactersScreen::Describe(Schema<UICharactersScreen>& schema) {
    schema.Field("characterName", &UICharactersScreen::characterName)
        .Field("costumeName", &UICharactersScreen::costumeName)
        .Field("selectButton", &UICharactersScreen::selectButton)
        .Field("lockedButton", &UICharactersScreen::lockedButton)
        .Field("buyButton", &UICharactersScreen::buyButton)
        .Field("perkContainer", &UICharactersScreen::perkContainer)
        .Field("unlockContainer", &UICharactersScreen::unlockContainer)
        .Field("shelfContainer", &UICharactersScreen::shelfContainer)
        .Field("comingSoonContainer", &UICharactersScreen::comingSoonContainer)
        .Field("characterPanel", &UICharactersScreen::characterPanel)
        .Field("costumePanel", &UICharactersScreen::costumePanel)
        .Field("characterButtonSelected", &UICharactersScreen::characterButtonSelected)
        .Field("costumeButtonSelected", &UICharactersScreen::costumeButtonSelected)
        .Field("lockedConditionContainer", &UICharactersScreen::lockedConditionContainer)
        .Field("characterOwned", &UICharactersScreen::characterOwned)
        .Field("characterNotOwned", &UICharactersScreen::characterNotOwned)
        .Field("characterUpgradeIcon", &UICharactersScreen::characterUpgradeIcon)
        .Field("costumeButtonManager", &UICharactersScreen::costumeButtonManager)
        .Field("characterButtonManager", &UICharactersScreen::characterButtonManager)
        .Field("costumeUpgrades", &UICharactersScreen::costumeUpgrades)
        .Field("risingTextPrefab", &UICharactersScreen::risingTextPrefab)
        .Field("risingTextPoolSize", &UICharactersScreen::risingTextPoolSize)
        .Field("buyCostumeCost", &UICharactersScreen::buyCostumeCost)
        .Field("unlockRequirements", &UICharactersScreen::unlockRequirements)
        .Field("buyCostumeCostType", &UICharactersScreen::buyCostumeCostType)
        .Field("buyCostumeCostTypeBack", &UICharactersScreen::buyCostumeCostTypeBack)
        .Field("perkInfo", &UICharactersScreen::perkInfo)
        .Field("perkPanel", &UICharactersScreen::perkPanel);
    schema.Method("ChangeCharacter", &UICharactersScreen::ChangeCharacter)
        .Method("SwitchActivePanel", &UICharactersScreen::SwitchActivePanel)
        .Method("TransitionLeft", &UICharactersScreen::TransitionLeft)
        .Method("TransitionRight", &UICharactersScreen::TransitionRight)
        .Method("CharacterTransition", &UICharactersScreen::CharacterTransition)
        .Method("SendAnalyticSwipe", &UICharactersScreen::SendAnalyticSwipe)
        .Method("BuyCostume", &UICharactersScreen::BuyCostume)
        .Method("SelectCharacter", &UICharactersScreen::SelectCharacter)
        .Method("EnablePerkPopup", &UICharactersScreen::EnablePerkPopup)
        .Method("ShowCharacterPerk", &UICharactersScreen::ShowCharacterPerk)
        .Method("OnCostumePanelStateChange", &UICharactersScreen::OnCostumePanelStateChange);
}
REGISTER_TYPE(UICharactersScreen);

void UICharactersScreen::OnCreate() {
    instance = this;
    // The pool is filled once, and ShowRisingText then reuses its entries instead of creating new
    // ones.
    for (int i = 0; i < risingTextPoolSize; ++i) {
        risingTextPool.push_back(Instantiate(risingTextPrefab, Owner()));
    }
    DisableAllRisingText();
}

void UICharactersScreen::OnEnable() {
    // Both start out equal. Browsing moves only currentChar, so OnDisable can tell from the
    // difference that the stage shows a character that was never confirmed.
    currentChar = selectedChar = PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentCharacter, 0);
    currentCostume = At(Global::costumes, currentChar);
    unlockedChars = PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked, 0);
    ShowCharacterName();
    // The end of a run can lead straight here, past the hub.
    CharacterPreviewArea::instance->ToggleCostumeBackground(true);
    // This comes before SwitchActivePanel because the step moves the cursor to character 0, and
    // the button row is initialised from the cursor.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Perk)) {
        StartPerkStep();
    }
    SwitchActivePanel(true);
}

void UICharactersScreen::OnDisable() {
    DisableAllRisingText();
    const Ref<CharacterPreviewArea> stage = CharacterPreviewArea::instance;
    // The stage can be gone by the time this screen is disabled, and then there is nothing to
    // restore.
    if (!stage) {
        return;
    }
    if (currentChar != selectedChar) {
        stage->OnSelectedCharacterChanged(static_cast<CharacterType>(selectedChar), false, false);
    }
    // Browsing may have left a preview in a costume that was only looked at, so each character is
    // dressed again in the one it wears.
    for (const CharacterType character : EnumValues<CharacterType>()) {
        stage->ChangeCostume(At(Global::costumes, character), character, false);
    }
    stage->ToggleCostumeBackground(false);
    HideHeldItem();
}

void UICharactersScreen::StartPerkStep() {
    FTUEMenuManager::ShowFTUE(MenuFTUEType::Perk, false);
    // The whole price is given whatever the player already holds, unlike the costume step, which
    // adds just the shortfall. At the top level there is no price and so no gift.
    if (const std::optional<CurrencyAndCost> gift = NextPerkPrice(ShownCharacter())) {
        Inventory::AddCurrency(gift->currencyType, gift->cost);
    }
    ChangeCharacter(0);
}

void UICharactersScreen::StartCostumeStep() {
    // The step has no way out but the purchase, so the top-up is for the costume that it points at.
    ChangeCharacter(0);
    // ChangeCharacter lands on the worn costume, so costume 0 has to be chosen separately. Both
    // calls come before the top-up, which reads its price from the cursor.
    ChangeCostume(0);
    TopUpForMagnetBoost();
    FTUEMenuManager::ShowFTUE(MenuFTUEType::CostumeUpgrade, false);
}

// Boost prices are listed from DoubleCoins on, so a boost's index is its distance from that
// ability. Entry `level` is the price of the step from that level to the next. With costs 5, 10,
// 20, level 1 and 4 tokens in hand, 10 - 4 = 6 tokens are added; at level 3 no entry is left and
// nothing is given.
void UICharactersScreen::TopUpForMagnetBoost() {
    const std::vector<int>& prices =
        At(ShownCostume().boostCosts, ToInt(AbilityType::Magnet) - ToInt(AbilityType::DoubleCoins)).costs;
    const int level =
        Global::itemSettings->GetCostumeAbilityLevel(ShownCharacter(), currentCostume, AbilityType::Magnet);
    if (level >= Count(prices)) {
        return;
    }
    const int missing = At(prices, level) - Inventory::GetAmountOfCurrency(Currency::MagnetToken);
    if (missing > 0) {
        Inventory::AddCurrency(Currency::MagnetToken, missing);
    }
}

// currentCostume must be a valid index here. CharacterTransition lets it run to -1 or past the end
// for a moment, and corrects it before it calls anything that reads it.
const CharacterItem& UICharactersScreen::ShownCostume() const {
    return At(Global::itemSettings->GetItemSet(ShownCharacter()), currentCostume);
}

void UICharactersScreen::ShowCharacterOnStage() {
    CharacterPreviewArea::instance->OnSelectedCharacterChanged(ShownCharacter(), ShownCharacterIsLocked(), false);
}

void UICharactersScreen::ShowCharacterName() {
    characterName->SetCSVLineNo(CharacterName(currentChar));
}

void UICharactersScreen::ChangeCharacter(int character) {
    // This has to run while the outgoing character is still the one on stage, since it acts on the
    // stage's current preview.
    HideHeldItem();
    currentChar = character;
    Breadcrumb(fmt::format("Change to character {}", ShownCharacter()));
    // The cursor is set here as well as in ChangeCostume, which can return early during the
    // costume lesson. Otherwise costume 4 of the last character could stay selected for one that
    // has three.
    currentCostume = At(Global::costumes, character);
    ShowCharacterOnStage();
    ChangeCostume(currentCostume);
    ShowCharacterName();
    LockButtons();
}

// Both tests are needed. Before the step shows, only the second holds, which covers the calls that
// StartCostumeStep makes to set the scene. Once it shows, it already counts as completed, and only
// the first holds until it closes. On the character sub-panel the lesson is never on.
bool UICharactersScreen::CostumeLessonIsOn() const {
    // A step counts as done from the moment it shows.
    const bool showing =
        FTUEMenuManager::instance && FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::CostumeUpgrade);
    return !characterScreenActive && (showing || !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CostumeUpgrade));
}

void UICharactersScreen::ChangeCostume(int costumeIndex) {
    // A refused costume leaves the cursor, the stage and the analytics untouched.
    if (CostumeLessonIsOn() && !IsOwned(ShownCharacter(), costumeIndex)) {
        return;
    }
    SendEvent(fmt::format("Change_Costume_To_{}_{}", ShownCharacter(), costumeIndex), UIAction::CharacterChange);
    // Two separate things lock the preview: the costume is not owned, or the character is beyond
    // unlockedChars even though the costume is.
    const bool locked = !IsOwned(ShownCharacter(), costumeIndex) || ShownCharacterIsLocked();
    CharacterPreviewArea::instance->ChangeCostume(costumeIndex, locked);
    Breadcrumb(fmt::format("Change to costume {} {}", ShownCharacter(), costumeIndex));
    // The cursor has to move before RefreshDisplay, which reads the costume from it and may itself
    // call back into this method to return to the worn costume.
    currentCostume = costumeIndex;
    RefreshDisplay();
}

void UICharactersScreen::SwitchActivePanel(bool characterScreen) {
    // The flag is set first because CostumeLessonIsOn, CostumeUpdate and the refreshes started
    // from here depend on it.
    characterScreenActive = characterScreen;
    characterPanel->SetActive(characterScreen);
    characterButtonSelected->SetActive(characterScreen);
    costumePanel->SetActive(!characterScreen);
    costumeButtonSelected->SetActive(!characterScreen);
    // The lesson moves the cursor to costume 0 of character 0, so it must run before the button
    // row below is initialised from the cursor.
    if (!characterScreen && !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CostumeUpgrade)) {
        StartCostumeStep();
    }
    (characterScreen ? characterButtonManager : costumeButtonManager)->InitialiseButtons(currentCostume, currentChar);
    DisableAllRisingText();
    // On a return to the character sub-panel this also drops a costume that is not owned:
    // CostumeUpdate goes back to the worn one.
    RefreshDisplay();
}

// The target is worked out from currentChar, so the event has to be sent before
// CharacterTransition moves it.
void UICharactersScreen::SendPagingEvent(bool toRight, bool swiped) const {
    const auto next = static_cast<CharacterType>(Neighbour(currentChar, toRight));
    SendEvent(fmt::format("Change_Character_{}_{}_To_{}", toRight ? "Right" : "Left", ShownCharacter(), next),
              UIAction::CharacterChange, swiped ? UIType::Swipe : UIType::Button);
}

void UICharactersScreen::TransitionLeft() {
    SendPagingEvent(false, false);
    CharacterTransition(false);
}

void UICharactersScreen::TransitionRight() {
    SendPagingEvent(true, false);
    CharacterTransition(true);
}

// This only reports the swipe. The move itself is a separate call to CharacterTransition, whereas
// the two arrow methods do both.
void UICharactersScreen::SendAnalyticSwipe(bool toRight) {
    SendPagingEvent(toRight, true);
}

void UICharactersScreen::CharacterTransition(bool toRight) {
    if (CostumeLessonIsOn()) {
        return;
    }
    // On the character sub-panel the loop below passes over costumes that are not owned. If
    // costumes 0 and 3 of four are owned, a step right from 0 passes 1 and 2 and stops at 3;
    // another step gives 4, which is out of range and leads to the next character.
    const int step = toRight ? 1 : -1;
    currentCostume += step;
    // The character sub-panel falls back from a costume that is not owned, which would hold the arrows on the spot.
    while (characterScreenActive && currentCostume >= 0 && currentCostume < CostumeCount(currentChar) &&
           !IsOwned(ShownCharacter(), currentCostume)) {
        currentCostume += step;
    }
    // Running off either end moves on to the neighbouring character. Going right enters it at
    // costume 0, going left at its last costume, which is why CostumeCount is asked again after
    // currentChar has changed.
    if (currentCostume < 0 || currentCostume >= CostumeCount(currentChar)) {
        currentChar = Neighbour(currentChar, toRight);
        currentCostume = toRight ? 0 : CostumeCount(currentChar) - 1;
        if (toRight) {
            Breadcrumb(fmt::format("Change to character {}", ShownCharacter()));
        }
        ShowCharacterOnStage();
    }
    // After a change of character, the costume landed on may not be owned. The refresh inside this
    // call then replaces it with the worn one on the character sub-panel, while the costume
    // sub-panel shows it as locked or for sale.
    ChangeCostume(currentCostume);
    ShowCharacterName();
}

void UICharactersScreen::OnCostumePanelStateChange() {
    RefreshDisplay();
}

// Works in layers, so the order matters. First come the states that follow from the character's
// lock alone, then CostumeUpdate overrides them for a costume that is not owned, and the select
// button is derived last. CostumeUpdate may also change the costume, which runs a whole nested
// refresh; the calls after it read currentCostume afresh and so draw the new one.
void UICharactersScreen::RefreshDisplay() {
    const bool locked = ShownCharacterIsLocked();
    perkContainer->SetActive(true);
    unlockContainer->SetActive(locked);
    selectButton->SetActive(false);
    // Only ShowUnownedCostume turns this button on, so it has to be cleared here or it would stay
    // after moving on to an owned costume.
    buyButton->SetActive(false);
    lockedButton->SetActive(locked);
    lockedConditionContainer->SetActive(locked);
    characterNotOwned->SetActive(locked);
    characterOwned->SetActive(!locked);
    RefreshShelf();
    if (!locked) {
        // A character's own perk has the same number as the character, so the index picks the
        // ability icon directly. EnablePerkPopup relies on the same match.
        characterUpgradeIcon->picture = At(Global::icons->abilityIcons, currentChar);
    }
    CostumeUpdate();
    perkPanel->Refresh(currentChar, currentCostume);
    costumeUpgrades->Refresh(currentChar, currentCostume, ShownCostume());
    characterButtonManager->UpdateButtons(currentCostume, currentChar, false);
    costumeButtonManager->UpdateButtons(currentCostume, currentChar, locked);
    // Selecting is offered only if neither the character's lock nor CostumeUpdate has turned on
    // one of the other two buttons.
    selectButton->SetActive(!lockedButton->Active() && !buyButton->Active());
    UINotifier::UpdateNotifiers();
}

// progressLock is the first index without a shelf: at 5, characters 0 to 4 show theirs and 5 shows
// the coming-soon notice. The player's own progress in unlockedChars plays no part.
void UICharactersScreen::RefreshShelf() {
    const bool released = currentChar < ToInt(Global::progressLock);
    shelfContainer->SetActive(released);
    comingSoonContainer->SetActive(!released);
}

void UICharactersScreen::CostumeUpdate() {
    costumeName->SetCSVLineNo(MenuHelpers::TextAfter(LocIDs::Costume_1, currentCostume));
    const int equipped = At(Global::costumes, currentChar);
    if (IsOwned(ShownCharacter(), currentCostume)) {
        if (ShownCharacterIsLocked()) {
            // The costume is owned, so the character is what is missing. The text names the area
            // with the same index as the character.
            MenuHelpers::ShowWithNames(*unlockRequirements, LocIDs::Costume_Unlock_Requirements_Default,
                                       {AreaName(static_cast<KitArea>(currentChar)), CharacterName(currentChar)});
        }
    } else if (!characterScreenActive) {
        ShowUnownedCostume();
    } else if (currentCostume != equipped) {
        // This calls back into RefreshDisplay, but only one level deep. With costume 3 not owned
        // and 1 worn, the nested pass runs with 1, which equals the worn costume, so this branch
        // is not taken again.
        ChangeCostume(equipped);
    }
}

// Overrides what RefreshDisplay has just set from the character's lock, since an unlocked
// character can still have costumes that are not owned.
void UICharactersScreen::ShowUnownedCostume() {
    lockedConditionContainer->SetActive(true);
    characterNotOwned->SetActive(true);
    characterOwned->SetActive(false);

    const CharacterItem& costume = ShownCostume();
    // A costume without any price is not for sale but earned by finishing an area. costumePrice
    // keeps its old value then, and the buy button stays hidden.
    if (costume.coinCost == 0 && costume.premiumCost == 0) {
        lockedButton->SetActive(true);
        MenuHelpers::ShowWithNames(*unlockRequirements, LocIDs::Costume_Unlock_Requirements_Area,
                                   {AreaName(costume.unlockedByFinishing)});
        return;
    }
    // Coins take precedence: a costume with 500 coins and 20 gems set costs 500 coins. The result
    // is kept because BuyCostume and CostumePurchaseSuccessful charge this stored price, so the
    // player pays what the button shows.
    costumePrice = costume.coinCost != 0 ? CurrencyAndCost{Currency::Coin, costume.coinCost}
                                         : CurrencyAndCost{Currency::Gem, costume.premiumCost};
    buyButton->SetActive(true);
    buyCostumeCost->SetText(std::to_string(costumePrice.cost));
    buyCostumeCostType->picture = At(Global::icons->currencyIcons, costumePrice.currencyType);
    buyCostumeCostTypeBack->picture = buyCostumeCostType->picture;
    // A runner still caged shows the price it will ask, but sells nothing until rescued, as the line above it says.
    buyButton->Get<SuperButton>()->SetInteractable(!ShownCharacterIsLocked());
    if (ShownCharacterIsLocked()) {
        MenuHelpers::ShowWithNames(*unlockRequirements, LocIDs::Costume_Unlock_Requirements_Buy,
                                   {CharacterName(currentChar)});
    } else {
        unlockRequirements->SetCSVLineNo(LocIDs::Costume_Purchase_To_Unlock);
    }
}

// Both rows are asked, whichever sub-panel is open, and a row that is not running is left alone.
void UICharactersScreen::LockButtons() {
    for (const Ref<CharacterScreenButtonManager> row : {characterButtonManager, costumeButtonManager}) {
        if (row->IsRunning()) {
            row->StopInput();
        }
    }
}

void UICharactersScreen::BuyCostume() {
    SendEvent(fmt::format("Buy_Costume_{}_{}", ShownCharacter(), currentCostume), UIAction::Purchase);
    Breadcrumb("Buy Costume");
    if (Inventory::HasEnoughCurrency(costumePrice.currencyType, costumePrice.cost)) {
        CostumePurchaseSuccessful();
        Audio::Play("UI_PurchaseSuccessful");
        Audio::Play("UI_Equip_Costume");
    } else {
        // The callback captures just the screen, so it completes the purchase with the price and
        // the cursor that the screen holds when it runs.
        MenuHelpers::OfferShortfall(costumePrice, PanelID::Characters,
                                    [screen = Ref(this)] { screen->CostumePurchaseSuccessful(); });
    }
}

// Charges without checking the balance, so the caller must have made sure that the money is there.
// Ownership is recorded before the refresh, which would otherwise still offer the costume for
// sale.
void UICharactersScreen::CostumePurchaseSuccessful() {
    Inventory::SubtractCurrency(costumePrice.currencyType, costumePrice.cost);
    PlayerPrefsManager::AddCostumeToPrefs(ShownCostume().itemID, ShownCharacter());
    EquipShownCostume();
    RefreshDisplay();
    // The stage was showing this costume as locked, so it is sent again as unlocked. The character
    // confirmed for play does not change with a purchase.
    CharacterPreviewArea::instance->ChangeCostume(currentCostume, false);
}

// The cached levels belong to the worn costume, so the two are always updated together here.
void UICharactersScreen::EquipShownCostume() {
    Global::WearCostume(ShownCharacter(), currentCostume);
    At(Global::currentCostumeLevels, currentChar) =
        Global::itemSettings->GetCostumeLevels(ShownCharacter(), currentCostume);
}

void UICharactersScreen::SelectCharacter() {
    // This has to happen before the switch of screens below. OnDisable compares the two and would
    // put the previous character back on the stage.
    selectedChar = currentChar;
    Global::startingCharacter = ShownCharacter();
    EquipShownCostume();
    PublishingServicesController::instance->OnInterstitialButtonPress(InterstitialLocation::InScene);
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentCharacter, selectedChar, true);
    PanelManager::Instance->SwitchToScreen(PanelID::Characters, PanelID::MainMenu);
}

void UICharactersScreen::EnablePerkPopup(AbilityType perk) {
    if (FTUEMenuManager::instance->IsShowingFTUE()) {
        return;
    }
    if (perk == AbilityType::Boomerang) {
        perk = static_cast<AbilityType>(currentChar);
    }
    int level = 0;
    bool atTop = false;
    // Ability numbers below characterCount are the characters' own perks; the others are costume
    // boosts. A character's level counts from 1 but its strengths from 0, hence the - 1: level 3
    // reads strength 2 now and strength 3 next. Costume boost levels are used as they come.
    if (ToInt(perk) < characterCount) {
        level = CharacterLevel::GetLevel(ShownCharacter()) - 1;
        atTop = CharacterLevel::IsAtTop(ShownCharacter());
        Breadcrumb(fmt::format("Open Perk Popup {}", perk));
    } else {
        level = Global::itemSettings->GetCostumeAbilityLevel(ShownCharacter(), currentCostume, perk);
        atTop = Global::itemSettings->CostumeAbilityLevelIsMax(ShownCharacter(), currentCostume, perk);
    }
    ShowCharacterPerk();
    // At the top the strength for level + 1 is not looked up at all, and the 0 makes the popup
    // hide its next-level part.
    perkInfo->FillFields(perk, Global::passiveSettings->GetPassiveStat(perk, level),
                         atTop ? 0.0f : Global::passiveSettings->GetPassiveStat(perk, level + 1));
}

void UICharactersScreen::ShowCharacterPerk() {
    // The check is repeated because this method can also be called without going through
    // EnablePerkPopup.
    if (FTUEMenuManager::instance->IsShowingFTUE()) {
        return;
    }
    SendEvent(fmt::format("Show_{}_Perk_Info", ShownCharacter()), UIAction::PanelChange);
    PanelManager::Instance->EnableScreen(PanelID::CharacterStrength);
}

void UICharactersScreen::ShowRisingText(const std::string& text, Object& parent) {
    const auto idle = std::ranges::find_if(risingTextPool, [](Ref<Object> entry) { return !entry->Active(); });
    // With no idle entry, the one after the last used is taken over, even while it shows. In a
    // pool of three with entry 2 used last, (2 + 1) % 3 gives entry 0.
    lastSelected = idle != risingTextPool.end() ? static_cast<int>(idle - risingTextPool.begin())
                                                : (lastSelected + 1) % std::max(Count(risingTextPool), 1);
    Object& rising = *At(risingTextPool, lastSelected);
    // An entry taken over may still be active. Switching it off and on again makes it start anew
    // with its new text and place.
    rising.SetActive(false);
    rising.GetInChildren<Label>(Search::All)->SetText(text);
    rising.SetParent(parent, Keep::Local);
    rising.SetPosition(parent.Position());
    rising.SetActive(true);
}

void UICharactersScreen::DisableAllRisingText() {
    // Showing the first 0 entries hides them all.
    MenuHelpers::ShowFirst(risingTextPool, 0);
}

// fromLevel is the level before the upgrade, counted as GetPassiveStat counts it. If the strength
// is 10 there and 12.5 one level up, the text reads 2.5.
void UICharactersScreen::ShowGain(AbilityType ability, int fromLevel, bool reachedTop, Object& over) {
    const PassiveSettings& stats = *Global::passiveSettings;
    const float gain = stats.GetPassiveStat(ability, fromLevel + 1) - stats.GetPassiveStat(ability, fromLevel);
    // A level may bring a power instead of strength, and shows its 0 like any other gain, unless it is the last.
    ShowRisingText(gain == 0.0f && reachedTop ? LocManager::instance->Get(LocIDs::Max) : fmt::format("{}", gain), over);
}

void UICharactersScreen::SendAnalyticEvent(Currency currency, int cost, const std::string& itemName,
                                           const std::string& itemType, const std::string& buttonID) {
    MenuHelpers::SendTrade("character_screen", "Character Upgrades", buttonID,
                           AnalyticsManager::ConvertToCamelCase(itemName, true), itemType, {currency, cost});
}

bool UICharactersScreen::CanAffordPerkUpgrade() const {
    return CanAffordPerkUpgrade(ShownCharacter());
}

// There is no price at the top level, so the answer is no. A level paid with a video needs no
// balance and counts as affordable once the character is unlocked.
bool UICharactersScreen::CanAffordPerkUpgrade(CharacterType character) const {
    const std::optional<CurrencyAndCost> price = NextPerkPrice(character);
    return price && ToInt(character) <= unlockedChars &&
           (price->currencyType == Currency::Ad || Inventory::HasEnoughCurrency(price->currencyType, price->cost));
}

// The costume index on show is left out, so this answers only for the others.
bool UICharactersScreen::CanAffordCostumeUpgrade(CharacterType character, int costume) const {
    return ToInt(character) <= unlockedChars && costume != currentCostume && IsOwned(character, costume) &&
           Global::itemSettings->CanAffordCostumeUpgrade(character, costume);
}

// Looks at costumes from firstCostume up to but not including endCostume. An affordable perk makes
// any owned costume in that range count, but an empty range gives false even then.
bool UICharactersScreen::HasUpgradeAmong(int character, int firstCostume, int endCostume, bool countPerk) const {
    const auto type = static_cast<CharacterType>(character);
    // A level paid with a video does not count here.
    const std::optional<CurrencyAndCost> perkPrice = NextPerkPrice(type);
    const bool perkAffordable =
        countPerk && perkPrice && Inventory::HasEnoughCurrency(perkPrice->currencyType, perkPrice->cost);
    for (int costume = firstCostume; costume < endCostume; ++costume) {
        if (IsOwned(type, costume) &&
            (perkAffordable || Global::itemSettings->CanAffordCostumeUpgrade(type, costume))) {
            return true;
        }
    }
    return false;
}

// Looks at the costumes after the shown one, then at all those of later characters. From costume 2
// of character 1 it starts at costume 3, then goes on with costume 0 of character 2. Unlike the
// arrows it stops at the last character and does not wrap. Perks of locked characters are not
// counted.
bool UICharactersScreen::UpgradePurchaseableToTheRight() const {
    for (int character = currentChar; character < characterCount; ++character) {
        const int first = character == currentChar ? currentCostume + 1 : 0;
        if (HasUpgradeAmong(character, first, CostumeCount(character), character <= unlockedChars)) {
            return true;
        }
    }
    return false;
}

// The mirror image: the costumes before the shown one, then those of earlier characters down to 0.
// At costume 0 the shown character adds nothing, not even its perk, as its range is empty.
bool UICharactersScreen::UpgradePurchaseableToTheLeft() const {
    for (int character = currentChar; character >= 0; --character) {
        if (HasUpgradeAmong(character, 0, character == currentChar ? currentCostume : CostumeCount(character), true)) {
            return true;
        }
    }
    return false;
}
