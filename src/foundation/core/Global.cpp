/*
 * Fills the shared static state from stored preferences and settings assets. Init can run again:
 * preferences are reread, an asset is loaded only while its reference is empty, and costumes are
 * redone only when the item settings are not marked loaded.
 */
#include "foundation/core/Global.h"

#include "engine/Engine.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/items/ItemSettings.h"
#include "progression/items/PassiveSettings.h"
#include "ui/framework/GlobalIcons.h"

namespace {

template <class T>
Ref<T> LoadSettings(std::string_view path) {
    const Ref<T> settings = Resources::Load<T>(path);
    if (!settings) {
        throw Error("The resources lack \"{}\"", path);
    }
    return settings;
}

// The costume keys must stay consecutive and in CharacterType order: Tobbel is 2, so its key is
// DravikCostume + 2.
PlayerPrefInts CostumeKey(CharacterType character) {
    return static_cast<PlayerPrefInts>(ToInt(PlayerPrefInts::DravikCostume) + ToInt(character));
}

void DressCharacters() {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        const int stored = PlayerPrefsManager::GetInt(CostumeKey(character));
        // An index outside the character's set falls back to 0: with three costumes, a stored 5 or
        // -1 gives 0.
        const int costume = stored >= 0 && stored < Count(Global::itemSettings->GetItemSet(character)) ? stored : 0;
        At(Global::costumes, character) = costume;
        At(Global::currentCostumeLevels, character) = Global::itemSettings->GetCostumeLevels(character, costume);
    }
}

}  // namespace

void Global::WearCostume(CharacterType character, int costume) {
    At(costumes, character) = costume;
    PlayerPrefsManager::SetInt(CostumeKey(character), costume);
}

void Global::Init() {
    dontShowAds = PlayerPrefsManager::GetInt(PlayerPrefInts::HasBoughtIAP) == 1;
    startingCharacter = static_cast<CharacterType>(PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentCharacter));
    if (!passiveSettings) {
        passiveSettings = LoadSettings<PassiveSettings>(passiveSettingsPath);
    }
    if (!icons) {
        icons = LoadSettings<GlobalIcons>(globalIconsPath);
        icons->Init();
    }
    if (!itemSettings) {
        itemSettings = LoadSettings<ItemSettings>(itemSettingsPath);
    }
    // Read again after the progress was erased.
    if (!itemSettings->loaded) {
        // Must come first, because dressing reads the item sets and costume levels.
        itemSettings->Initialise();
        DressCharacters();
    }
}
