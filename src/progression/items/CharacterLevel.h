#pragma once

#include "foundation/core/Enums.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// What one perk level costs. A price of 0 is paid with a video.
struct LevelPrice {
    int price = 0;
    Currency currency = Currency::Coin;
};

/// The characters' perk levels and their prices, loaded on first use.
class CharacterLevel {
public:
    static inline int maxLevels = 10;  ///< The number of prices a character has.

    static void Init();
    static void ReadFromString(std::string_view text);
    static void LoadCharacterLevels();
    /// The levels are read again when next asked for, as after the progress was erased.
    static void ForgetLevels() { hasLoaded = false; }

    /// From 1.
    static int GetLevel(CharacterType character);
    /// The runner's level, or 1 without a runner.
    static int GetCurrentLevel();
    /// At level `maxLevels`: the last price is never paid, since there is no level after it.
    static bool IsAtTop(CharacterType character);
    /// What the next level costs as listed, a price of 0 being a video; none at the top. Every question of whether
    /// a perk can still be bought goes through here.
    static std::optional<LevelPrice> NextPrice(CharacterType character);
    /// Price number `level`, from 0: that of going from level + 1 to level + 2.
    static int GetPriceOfLevel(int level, CharacterType character);
    static Currency GetCurrencyOfLevel(int level, CharacterType character);
    /// For any freed character.
    static bool UpgradePurchaseable();
    static bool UpgradePurchaseable(CharacterType character);

    static void SetLevel(CharacterType character, int level);
    static void SetAllLevels(int level);
    static void ForceUpdateOfLiveCharacters();
    static void SaveLevels();
    static void ResetLevels();

private:
    static void EnsureLoaded();
    static LevelPrice PriceOf(int level, CharacterType character);

    static inline std::array<int, characterCount> characterLevels{1, 1, 1, 1};
    static inline std::vector<std::vector<LevelPrice>> characterLevelPrices;
    static inline bool hasLoaded = false;
};
