/*
 * Fills the berry, gem and key labels of the HUD. The base class calls Refresh at start and at
 * each enable, and each counter forwards that to its own update method, which reads the figure
 * anew. Nothing is polled, so a count that changes while its label is on needs another call to
 * that update method.
 */
#include "ui/hud/Counters.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/BalanceText.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"

void Counter::Describe(Schema<Counter>& schema) {
    schema.Method("Deactivate", &Counter::Deactivate);
}

void Counter::Deactivate() {
    Owner()->SetActive(false);
}

void BerryCount::Describe(Schema<BerryCount>& schema) {
    schema.Base<Counter>().Field("berryText", &BerryCount::berryText).Method("UpdateBerrys", &BerryCount::UpdateBerrys);
}
REGISTER_TYPE(BerryCount);

void BerryCount::UpdateBerrys() {
    berryText->SetText(BalanceText(Inventory::GetAmountOfCurrency(Currency::Berry)));
}

void GemCount::Describe(Schema<GemCount>& schema) {
    schema.Base<Counter>()
        .Field("gemText", &GemCount::gemText)
        .Field("thisRound", &GemCount::thisRound)
        .Method("UpdateGems", &GemCount::UpdateGems);
}
REGISTER_TYPE(GemCount);

void GemCount::UpdateGems() {
    // The flag is passed straight on, so one class serves both gem figures.
    gemText->SetText(BalanceText(Inventory::GemsAmount(thisRound)));
}

void KeyCount::Describe(Schema<KeyCount>& schema) {
    schema.Base<Counter>().Field("keyText", &KeyCount::keyText).Method("UpdateKeys", &KeyCount::UpdateKeys);
}
REGISTER_TYPE(KeyCount);

void KeyCount::UpdateKeys() {
    keyText->SetNumber(MissionManager::instance->missionsThisRound);
}
