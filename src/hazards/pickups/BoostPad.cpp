/*
 * Hides boost pads unless Ilvane runs with geometry active, and lets their volumes start a boost
 * on the runner and end it when the runner leaves or the volume is switched off.
 */
#include "hazards/pickups/BoostPad.h"

#include "engine/Engine.h"
#include "foundation/core/SavedAnimCurve.h"
#include "runner/character/Character.h"

namespace {

bool IlvaneIsRunning() {
    return Character::playerInstance && Character::playerInstance->characterName == CharacterType::Ilvane;
}

}  // namespace

REGISTER_TYPE(BoostPad);

void BoostPad::OnEnable() {
    // A pad leaves the list when it has been used or pooled, and may then be laid again.
    if (!boostPads.Contains(this)) {
        boostPads.Add(this);
        entered = false;
    }
    // Hiding comes after registering, so a hidden pad stays in the list.
    if (!IlvaneIsRunning() || !Character::hasGeometry) {
        Owner()->SetActive(false);
    }
}

void BoostPadTrigger::Describe(Schema<BoostPadTrigger>& schema) {
    schema.Field("parent", &BoostPadTrigger::parent);
}

REGISTER_TYPE(BoostPadTrigger);

void BoostPadTrigger::Enter(Ref<SavedAnimCurve> heightCurve) {
    if (IlvaneIsRunning()) {
        parent->entered = occupied = true;
        Character::playerInstance->EnterBoostArea(heightCurve);
    }
}

void BoostPadTrigger::Leave() {
    // Clearing occupied here lets an exit followed by a disable end the boost once, and does
    // nothing for a volume never entered.
    if (std::exchange(occupied, false) && Character::playerInstance && Character::playerInstance->IsRunning()) {
        Character::playerInstance->ExitBoostArea(false);
    }
}

void HeightTrigger::Describe(Schema<HeightTrigger>& schema) {
    schema.Base<BoostPadTrigger>().Field("heightCurve", &HeightTrigger::heightCurve);
}

REGISTER_TYPE(HeightTrigger);
