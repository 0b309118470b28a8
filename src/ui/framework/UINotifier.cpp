/*
 * Lights notification badges when something can be bought, claimed or opened. Each enabled badge
 * sits in a shared registry, and UpdateNotifiers makes all of them run CheckCondition again and
 * trigger On or Off in their animator. A badge does not watch its data, so after a change to
 * currency, chests or upgrades it follows only once an update is called. Conditions tied to one
 * row read it through Context, and those of the characters screen go to CheckCharactersScreen.
 */
#include "ui/framework/UINotifier.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/CharacterScreenSelectButton.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/characters/UICostumeUpgradeItem.h"
#include "frontend/goals/AchievementItem.h"
#include "frontend/goals/ChallengeItem.h"
#include "frontend/map/UIEnvironmentUpgradeButton.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/environments/UpgradeGroup.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServicesController.h"

namespace {

// Holds enabled badges only: OnEnable adds, OnDisable removes.
Registry<UINotifier> notifiers;

bool CanAfford(Currency currency, std::string_view priceVariable) {
    return Inventory::HasEnoughCurrency(currency, Variables::GetInt(priceVariable));
}

// The preference is a gate for all three reasons; past it, an uncompleted Perk entry in
// FTUEMenuManager is enough on its own.
bool CharactersScreenHasNews() {
    const CharacterType character = Global::startingCharacter;
    return PlayerPrefsManager::GetInt(PlayerPrefInts::FTUEReadyToSeeCharactersScreen) > 0 &&
           (CharacterLevel::UpgradePurchaseable(character) ||
            Global::itemSettings->CanAffordCostumeUpgrade(character) ||
            !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Perk));
}

// A null challenge counts as not playable. One that is waiting still counts when the player has
// the berries to unlock it.
bool CanPlay(const ChallengesStat* challenge) {
    return challenge &&
           (!challenge->IsWaiting() ||
            Inventory::HasEnoughCurrency(Currency::Berry, ChallengesStats::CostToUnlockWithBerries(*challenge)));
}

// Reads the list kept under Dravik alone; an empty list gives false.
bool AnyChallengeCanBePlayed() {
    const std::vector<ChallengesStat*>& challenges = ChallengesStats::statsByCharacter[CharacterType::Dravik];
    return std::any_of(challenges.begin(), challenges.end(), CanPlay);
}

bool CanUpgrade(const UpgradeGroup& piece) {
    if (piece.MaxedOut()) {
        return false;
    }
    if (piece.GetCurrentType() != Currency::Ad) {
        return Inventory::HasEnoughCurrency(piece.GetCurrentType(), piece.GetCurrentCost());
    }
    if (PublishingServicesController::RvReady()) {
        return true;
    }
    // With RvReady false, an upgrade priced in Ad is judged by a substitute price made from the
    // entries on either side of the current one: with 3 upgrades completed, from 2 and 4.
    const int before = piece.upgradesCompleted - 1;
    const int after = piece.upgradesCompleted + 1;
    const CurrencyAndCost instead = Inventory::GenerateCost(piece.GetType(before), piece.GetCost(before),
                                                            piece.GetType(after), piece.GetCost(after));
    return Inventory::HasEnoughCurrency(instead.currencyType, instead.cost);
}

}  // namespace

void UINotifier::Describe(Schema<UINotifier>& schema) {
    schema.Field("anim", &UINotifier::anim)
        .Field("iconAnim", &UINotifier::iconAnim)
        .Field("notifierCondition", &UINotifier::notifierCondition)
        .Field("dismisses", &UINotifier::dismisses)
        .Method("UpdateState", &UINotifier::UpdateState)
        .Method("Disable", &UINotifier::Disable)
        .Method("UpdateNotifiers", &UINotifier::UpdateNotifiers);
}
REGISTER_TYPE(UINotifier);

void UINotifier::UpdateNotifiers() {
    notifiers.ForEach([](UINotifier& badge) { badge.UpdateState(); });
}

// Turns badges off but leaves them registered, so the next UpdateNotifiers can light them again.
void UINotifier::DisableAllNotifiers() {
    notifiers.ForEach([](UINotifier& badge) { badge.Disable(); });
}

void UINotifier::OnEnable() {
    notifiers.Add(this);
    UpdateState();
}

void UINotifier::OnDisable() {
    notifiers.Remove(this);
    if (dismisses) {
        // Clears the badge's own active flag, so it does not return along with its parent.
        Owner()->SetActive(false);
    }
}

void UINotifier::UpdateState() {
    using enum Condition;
    const bool on = CheckCondition();
    Show(on);
    // The icon is triggered again on each update that finds the condition true.
    if (on && iconAnim &&
        Contains(std::array{EnvironmentPurchasable, ChestScreenGeneral, ChestMax}, notifierCondition)) {
        iconAnim->SetTrigger("On");
    }
}

void UINotifier::Disable() {
    Show(false);
}

void UINotifier::Show(bool on) {
    // A trigger stays set until the animator uses it; without the reset, an Off still waiting
    // could undo the On that follows it.
    anim->ResetTrigger(on ? "Off" : "On");
    anim->SetTrigger(on ? "On" : "Off");
}

// Finds the row this badge belongs to, on first use. The first check must therefore happen while
// the badge is still under a parent of type T, and as one slot serves every T, a badge must not
// switch between conditions with different row types.
template <class T>
T& UINotifier::Context() {
    // Kept, because the tutorial may lift the badge out of its row.
    if (!context) {
        context = Owner()->GetInParents<T>();
    }
    return *context.As<T>();
}

bool UINotifier::CheckCondition() {
    using enum Condition;
    if (GameDataManager::instance) {
        GameDataManager::instance->CheckIfLoaded();
    }
    switch (notifierCondition) {
        case EnvironmentPurchasable: return EnvironmentManager::instance->UpgradeAvailable();
        case EnvironmentPurchaseableFirstMap:
            return EnvironmentManager::instance->UpgradeAvailable() &&
                   EnvironmentManager::instance->environmentReached == 1 &&
                   FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay);
        case EnvironmentUpgradeable: return CanUpgrade(Context<UIEnvironmentUpgradeButton>().Group());
        case UpgradePurchaseable: return CharactersScreenHasNews();
        case ChestAvailable: return ChestManager::HasChestToOpen();
        case ChestOpenable: return ChestManager::ChestReady();
        case FreeChestReady: return ChestManager::FreeReady();
        case ChestScreenGeneral:
            // A ready chest is enough; a chest merely waiting to be opened also needs a free slot.
            return ChestManager::ChestReady() || (ChestManager::HasChestToOpen() && ChestManager::CheckForFreeSlot(-1));
        case ChestMax: return !ChestManager::CheckForFreeSlot(-1);
        case CanAffordLegendaryChest: return CanAfford(Currency::Berry, "CostForLegendary");
        case ChestPurchaseable: return CanAfford(Currency::Coin, "CostToBuyChest");
        case AchievementFinished: return Context<AchievementItem>().complete;
        case AchievementClaimable: return MissionManager::instance->AchievementClaimable();
        case ChallengeAvailable: return AnyChallengeCanBePlayed();
        case ChallengeReady: return CanPlay(Context<ChallengeItem>().currentChallenge);
        case CostumeUpgradeAbilityPurchaseable: return Context<UICostumeUpgradeItem>().CanAffordUpgrade();
        // Every condition left over needs UICharactersScreen::instance to exist, as it is
        // dereferenced before the condition is looked at.
        default: return CheckCharactersScreen(*UICharactersScreen::instance);
    }
}

bool UINotifier::CheckCharactersScreen(const UICharactersScreen& screen) {
    using enum Condition;
    const auto shown = static_cast<CharacterType>(screen.currentChar);
    switch (notifierCondition) {
        // Lit only while characterScreenActive is false; CostumeUpgradePurchaseable below is the
        // opposite and needs it true.
        case PerkUpgradePurchaseable: return screen.CanAffordPerkUpgrade() && !screen.characterScreenActive;
        case PerkAbilityUpgradePurchaseable: return screen.CanAffordPerkUpgrade();
        case PerkUpgradePurchaseableForCharacter: {
            const auto character = static_cast<CharacterType>(Context<CharacterScreenSelectButton>().index);
            // The shown character is left out: its own button stays dark even when its perk is
            // affordable.
            return character != shown && screen.CanAffordPerkUpgrade(character);
        }
        case CostumeUpgradePurchaseable:
            return Global::itemSettings->CanAffordCostumeUpgrade(shown) && screen.characterScreenActive &&
                   screen.currentChar <= screen.unlockedChars;
        case CostumeUpgradePurchaseableForCharacter:
            return screen.CanAffordCostumeUpgrade(shown, Context<CharacterScreenSelectButton>().index);
        case CharacterToRightHasUpgrade: return screen.UpgradePurchaseableToTheRight();
        case CharacterToLeftHasUpgrade: return screen.UpgradePurchaseableToTheLeft();
        // A condition with no case in either switch keeps the badge off.
        default: return false;
    }
}
