/*
 * Keeps the player's balances and the coins and gems picked up in the current round. Balances are
 * reached through one table indexed by `Currency`, which loading, storing and changing them all
 * share. Round pickups stay apart until `EndOfRound` adds them and saves, while other changes go
 * straight to the balance and mark the settings as changed. `Init` fills the balances from the
 * settings before play relies on them.
 */
#include "progression/economy/Inventory.h"

#include "engine/Engine.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/settings/CurrencyBar.h"

namespace {

struct Account {
    // A reference to the static balance, so a write through a constant `Account` still changes the
    // real one.
    int& balance;
    PlayerPrefInts key;
    std::string_view name;
};

/// By `Currency`.
const Account accounts[] = {
    {Inventory::coins, PlayerPrefInts::Coins, "coins"},
    {Inventory::gems, PlayerPrefInts::Gems, "gems"},
    {Inventory::berrys, PlayerPrefInts::Berrys, "berrys"},
    {Inventory::doubleTokens, PlayerPrefInts::DoubleCoinTokens, "double tokens"},
    {Inventory::magnetTokens, PlayerPrefInts::MagnetTokens, "magnet tokens"},
    {Inventory::shieldTokens, PlayerPrefInts::ShieldTokens, "shield tokens"},
    {Inventory::carTokens, PlayerPrefInts::CarTokens, "car tokens"},
};

const Account* AccountOf(Currency type) {
    const int index = ToInt(type);
    // The range test gives null for a currency without an account, which callers must check.
    return index >= 0 && index < Count(accounts) ? &accounts[index] : nullptr;
}

int SaturatedSum(int a, int b) {
    // Adding as `double` avoids `int` overflow, for instance with two amounts of 2,000,000,000.
    return TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace

void Inventory::Init() {
    for (const Account& account : accounts) {
        // A damaged save may hold a debt, which no balance ever is.
        account.balance = std::max(PlayerPrefsManager::GetInt(account.key), 0);
    }
    loaded = true;
    UpdateDisplay();
}

void Inventory::SaveInventoryState() {
    PlayerPrefsManager::SaveToPlayerPrefs();
}

void Inventory::PutProgress() {
    for (const Account& account : accounts) {
        PlayerPrefsManager::SetInt(account.key, account.balance);
    }
}

int Inventory::GetAmountOfCurrency(Currency type) {
    const Account* account = AccountOf(type);
    return account ? account->balance : -1;
}

bool Inventory::HasEnoughCurrency(Currency type, int requiredAmount) {
    const Account* account = AccountOf(type);
    return account && account->balance >= requiredAmount;
}

void Inventory::AddCurrency(Currency type, int amount) {
    if (const Account* account = AccountOf(type)) {
        account->balance = SaturatedSum(account->balance, amount);
        // Taking 50 from a balance of 30 gives -20, which is stored as 0 and logged. The call does
        // not refuse, so a purchase has to ask `HasEnoughCurrency` first.
        if (account->balance < 0) {
            account->balance = 0;
            Log::Error("Attempted setting {} to negative", account->name);
        }
        PlayerPrefsManager::MarkChanged();
    }
    UpdateDisplay();
}

void Inventory::SubtractCurrency(Currency type, int amount) {
    AddCurrency(type, -amount);
}

void Inventory::SetCurrency(Currency type, int amount) {
    if (const Account* account = AccountOf(type)) {
        account->balance = amount;
        PlayerPrefsManager::MarkChanged();
    }
    UpdateDisplay();
}

void Inventory::NewRound() {
    coinsThisRound = 0;
    gemsThisRound = 0;
}

void Inventory::EndOfRound() {
    // The round's amounts are not cleared here but in `NewRound`, so they can still be read
    // afterwards, and a second call in the same round would add them again.
    coins = SaturatedSum(coins, coinsThisRound);
    gems = SaturatedSum(gems, gemsThisRound);
    SaveInventoryState();
}

void Inventory::AddCoinsInGame(int amount) {
    coinsThisRound += amount;
    UpdateDisplay();
}

void Inventory::AddGemsInGame(int amount) {
    gemsThisRound += amount;
    UpdateDisplay();
}

void Inventory::DoubleCoins() {
    // Counts only if called before `EndOfRound`, which moves the round's coins to the balance.
    coinsThisRound *= 2;
}

int Inventory::CoinCount(bool thisRound) {
    return thisRound ? coinsThisRound : coins;
}

int Inventory::GemsAmount(bool thisRound) {
    return thisRound ? gemsThisRound : gems;
}

CurrencyAndCost Inventory::GenerateCost(Currency type1, int amount1, Currency type2, int amount2) {
    if (amount1 == 0) {
        return {type2, amount2 - amount2 / 2};
    }
    if (amount2 == 0) {
        return {type1, amount1 + amount1 / 2};
    }
    // The price is halfway between the two amounts, in the currency with the smaller one; a tie
    // goes to `type1`. Amounts of 100 and 60 give 100 + (-40) / 2 = 80 of `type2`. Halving the
    // difference avoids a sum that could overflow.
    return {amount2 < amount1 ? type2 : type1, amount1 + (amount2 - amount1) / 2};
}

void Inventory::UpdateDisplay() {
    // Balances can change while no currency bar exists.
    if (CurrencyBar::instance) {
        CurrencyBar::instance->UpdateDisplay();
    }
}
