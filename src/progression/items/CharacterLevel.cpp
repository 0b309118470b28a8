/*
 * Holds the level of each character and the price of every further level. EnsureLoaded reads both
 * on first use, the prices from a tab-separated text asset and the levels from the player prefs.
 * SetLevel and SetAllLevels change memory and the live character only, so SaveLevels has to follow
 * for a change to last. The purchase checks combine the current level with its price and the
 * player's currency.
 */
#include "progression/items/CharacterLevel.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/economy/Inventory.h"
#include "runner/character/Character.h"
#include "services/publishing/PublishingServicesController.h"

namespace {

// The level keys follow one another from DravikLvl, so they must keep the order of the characters.
PlayerPrefInts KeyOf(CharacterType character) {
    return static_cast<PlayerPrefInts>(ToInt(PlayerPrefInts::DravikLvl) + ToInt(character));
}

/// The character's name, then a currency and an amount for each level.
std::vector<LevelPrice> ParsePrices(std::string_view line) {
    const std::vector<std::string> cells = Split(line, "\t");
    std::vector<LevelPrice> prices;
    // Skips the name in cell 0 and then reads pairs: a name followed by Coin, 100, Coin, 200 gives
    // two prices. A last currency without an amount is dropped.
    for (size_t cell = 1; cell + 1 < cells.size(); cell += 2) {
        prices.push_back(
            {ParseInt(cells[cell + 1]).value_or(0), ParseEnum<Currency>(cells[cell]).value_or(Currency::Coin)});
    }
    return prices;
}

}  // namespace

void CharacterLevel::Init() {
    ReadFromString(OTAManager::LoadAsset<TextAsset>("CSV/LevelupStats", OTAManager::BundleTypes::other)->text);
}

void CharacterLevel::ReadFromString(std::string_view text) {
    const std::vector<std::string> lines = SplitNonEmpty(text, "\r\n");
    // The first line holds headings and is not counted. There is at least one list for each
    // character, even when the text has fewer rows.
    characterLevelPrices.assign(std::max(characterCount, Count(lines) - 1), {});
    for (int line = 1; line < Count(lines); ++line) {
        if (!Trim(lines[line]).empty()) {
            characterLevelPrices[line - 1] = ParsePrices(lines[line]);
            // Each filled row overwrites this, so the last one sets the top level for all
            // characters.
            maxLevels = Count(characterLevelPrices[line - 1]);
        }
    }
}

void CharacterLevel::LoadCharacterLevels() {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        // A damaged or edited save may hold any number.
        At(characterLevels, character) =
            Clamp(PlayerPrefsManager::GetInt(KeyOf(character), 1), 1, std::max(maxLevels, 1));
    }
    hasLoaded = true;
}

void CharacterLevel::EnsureLoaded() {
    if (!hasLoaded) {
        // Prices come first, because loading the levels clamps them to maxLevels.
        Init();
        LoadCharacterLevels();
    }
}

int CharacterLevel::GetLevel(CharacterType character) {
    EnsureLoaded();
    return At(characterLevels, character);
}

int CharacterLevel::GetCurrentLevel() {
    // Without a live player character the level counts as 1.
    return Character::playerInstance ? GetLevel(Character::playerInstance->characterName) : 1;
}

bool CharacterLevel::IsAtTop(CharacterType character) {
    return GetLevel(character) >= maxLevels;
}

std::optional<LevelPrice> CharacterLevel::NextPrice(CharacterType character) {
    if (IsAtTop(character)) {
        return std::nullopt;
    }
    // Levels start at 1 and prices at 0, so level 1 pays entry 0 to reach level 2. With five
    // entries, level 4 pays entry 3 and level 5 is the top.
    return PriceOf(GetLevel(character) - 1, character);
}

LevelPrice CharacterLevel::PriceOf(int level, CharacterType character) {
    EnsureLoaded();
    const std::vector<LevelPrice>& prices = At(characterLevelPrices, character);
    // Here `level` is a position in the price list. A negative one gives an empty price, and one
    // past the end gives the last entry.
    return level < 0 ? LevelPrice{} : At(prices, std::min(level, Count(prices) - 1));
}

int CharacterLevel::GetPriceOfLevel(int level, CharacterType character) {
    return PriceOf(level, character).price;
}

Currency CharacterLevel::GetCurrencyOfLevel(int level, CharacterType character) {
    return PriceOf(level, character).currency;
}

bool CharacterLevel::UpgradePurchaseable() {
    EnsureLoaded();
    // The price list grows with the rows of the text, so a row too many ends up here.
    if (characterLevelPrices.size() != characterLevels.size()) {
        throw Error("Number of prices is not equal to character levels array length!");
    }
    const int lastFreed = PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked);
    for (const CharacterType character : EnumValues<CharacterType>()) {
        // The pref holds the value of the last character unlocked, and those up to and including
        // it are considered.
        if (ToInt(character) <= lastFreed && UpgradePurchaseable(character)) {
            return true;
        }
    }
    return false;
}

bool CharacterLevel::UpgradePurchaseable(CharacterType character) {
    const std::optional<LevelPrice> next = NextPrice(character);
    if (!next) {
        return false;
    }
    // A price of 0 does not mean free: it takes either RvReady or enough currency for a substitute
    // cost.
    if (next->price != 0) {
        return Inventory::HasEnoughCurrency(next->currency, next->price);
    }
    if (PublishingServicesController::RvReady()) {
        return true;
    }
    const int level = GetLevel(character);
    // The substitute is worked out from the prices on either side. At level 4 the zero price is
    // entry 3, so these are entries 2 and 4. Below level 3 an empty price takes the place of the
    // earlier one.
    const LevelPrice before = level < 3 ? LevelPrice{} : PriceOf(level - 2, character);
    const LevelPrice after = PriceOf(level, character);
    const CurrencyAndCost instead = Inventory::GenerateCost(before.currency, before.price, after.currency, after.price);
    return Inventory::HasEnoughCurrency(instead.currencyType, instead.cost);
}

void CharacterLevel::SetLevel(CharacterType character, int level) {
    EnsureLoaded();
    At(characterLevels, character) = level;
    ForceUpdateOfLiveCharacters();
}

void CharacterLevel::SetAllLevels(int level) {
    EnsureLoaded();
    characterLevels.fill(level);
    ForceUpdateOfLiveCharacters();
}

// The live character carries its own copy of the level, which would otherwise go stale.
void CharacterLevel::ForceUpdateOfLiveCharacters() {
    if (Character::playerInstance) {
        Character::playerInstance->currentLevel = GetCurrentLevel();
    }
}

void CharacterLevel::SaveLevels() {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        // GetLevel loads the levels if needed, so saving early writes back the stored ones,
        // clamped.
        PlayerPrefsManager::SetInt(KeyOf(character), GetLevel(character));
    }
    PlayerPrefsManager::SaveToPlayerPrefs();
}

// Changes the stored levels only; those in memory stay until LoadCharacterLevels runs again.
void CharacterLevel::ResetLevels() {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        PlayerPrefsManager::SetInt(KeyOf(character), 1);
    }
    Store::Flush();
}
