#pragma once

#include "foundation/core/Enums.h"

#include <functional>

/// The wallet: three currencies, four booster tokens, and what the current run has collected.
class Inventory {
public:
    static inline int coins = 0;
    static inline int gems = 0;
    static inline int berrys = 0;
    static inline int doubleTokens = 0;
    static inline int magnetTokens = 0;
    static inline int shieldTokens = 0;
    static inline int carTokens = 0;
    static inline int coinsThisRound = 0;
    static inline int gemsThisRound = 0;
    static inline bool loaded = false;  ///< The balances are the player's, read by `Init`.

    static void Init();
    /// The full write of all progress (`PlayerPrefsManager::SaveToPlayerPrefs`). Outside a run it stores nothing that
    /// the end of the frame would not, since every change of a balance is stored then; inside one it is a write
    /// moment of the run.
    static void SaveInventoryState();
    /// Puts the balances into the settings' cache, without saving.
    static void PutProgress();

    /// -1 for `Currency::Ad`, which is never a balance.
    static int GetAmountOfCurrency(Currency type);
    static bool HasEnoughCurrency(Currency type, int requiredAmount);
    /// Never below zero. Outside a run the change is stored at the end of the frame; inside one, at its next write
    /// moment.
    static void AddCurrency(Currency type, int amount);
    static void SubtractCurrency(Currency type, int amount);
    static void SetCurrency(Currency type, int amount);

    static void NewRound();
    /// Banks and saves the round's earnings, as part of the run's banking (`GameLogic::BankTheRound`). They stay
    /// counted until `NewRound`.
    static void EndOfRound();
    static void AddCoinsInGame(int amount);
    static void AddGemsInGame(int amount);
    static void DoubleCoins();
    static int CoinCount(bool thisRound);
    static int GemsAmount(bool thisRound);

    /// The price halfway between two others, for a video step when no video is ready.
    static CurrencyAndCost GenerateCost(Currency type1, int amount1, Currency type2, int amount2);
    static void UpdateDisplay();

    /// Tells the player that they are `amount` short of `type`, and offers a way to get it.
    static void CurrencyPopUp(Currency type, int amount, std::function<void()> onPurchase,
                              std::function<void()> onPurchaseComplete, std::function<void()> onPurchaseFail,
                              PanelID currentPanel);
    static void ClearPurchases();
};
