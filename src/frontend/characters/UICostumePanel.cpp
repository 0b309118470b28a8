/*
 * Draws the costume side of the characters screen: a lock notice with its reason, the upgrade rows
 * and the summaries. The costume panel keeps no cursor of its own but is handed one by
 * UICharactersScreen::RefreshDisplay. The upgrade panel asks for that same refresh when it is
 * enabled, so both routes draw the same state.
 */
#include "frontend/characters/UICostumePanel.h"

#include "engine/Engine.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/characters/UICostumeUpgradeItem.h"
#include "frontend/menu/MenuHelpers.h"
#include "progression/items/ItemSettings.h"

using MenuHelpers::AreaName;

namespace {

void ShowRequirement(UILocLabelBase& label, int character, const CharacterItem& costume, bool owned) {
    if (costume.coinCost != 0 || costume.premiumCost != 0) {
        label.SetCSVLineNo(LocIDs::Costume_Purchase_To_Unlock);
    } else if (owned) {
        // An owned costume without a price can only be locked through its character, so the text
        // names the character; otherwise it names the area to finish.
        MenuHelpers::ShowWithNames(label, LocIDs::Costume_Unlock_Requirements_Default,
                                   {AreaName(static_cast<KitArea>(character)), MenuHelpers::CharacterName(character)});
    } else {
        MenuHelpers::ShowWithNames(label, LocIDs::Costume_Unlock_Requirements_Area,
                                   {AreaName(costume.unlockedByFinishing)});
    }
}

}  // namespace

void UICostumePanel::Describe(Schema<UICostumePanel>& schema) {
    schema.Field("costumeUpgradeItem", &UICostumePanel::costumeUpgradeItem)
        .Field("summaries", &UICostumePanel::summaries)
        .Field("lockedContainer", &UICostumePanel::lockedContainer)
        .Field("lockedCostumeRequirement", &UICostumePanel::lockedCostumeRequirement);
}
REGISTER_TYPE(UICostumePanel);

void UICostumePanel::Refresh(int currentChar, int currentCostume, const CharacterItem& costumeItem) {
    const bool owned = PlayerPrefsManager::CostumeIsOwned(costumeItem.itemID, static_cast<CharacterType>(currentChar));
    // Either lock is enough: with unlockedChars at 2, character 3 is locked even in a costume that
    // is owned.
    const bool locked = !owned || currentChar > UICharactersScreen::instance->unlockedChars;
    lockedContainer->SetActive(locked);
    if (locked) {
        ShowRequirement(*lockedCostumeRequirement, currentChar, costumeItem, owned);
    }
    // Rows and summaries are refreshed in the locked case too, so they always match the costume on
    // show.
    for (const Ref<UICostumeUpgradeItem> row : costumeUpgradeItem) {
        row->Refresh(currentChar, currentCostume, costumeItem);
    }
    for (const Ref<UICostumeUpgradeItemHidden> summary : summaries) {
        summary->Init(costumeItem, currentChar, currentCostume);
    }
}

void UICostumeUpgradePanel::Describe(Schema<UICostumeUpgradePanel>& schema) {
    schema.Field("characterScreen", &UICostumeUpgradePanel::characterScreen);
}
REGISTER_TYPE(UICostumeUpgradePanel);

void UICostumeUpgradePanel::OnEnable() {
    characterScreen->RefreshDisplay();
}
