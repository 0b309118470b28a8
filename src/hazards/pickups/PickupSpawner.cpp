/*
 * Lays pickups at fixed places. One spawner rolls its chance once, drops the kinds that the
 * runner's state rules out, and draws from the rest by weight; a kind forced by the mission
 * manager skips both filter and draw, but not the chance. The other spawner lays the entry that
 * belongs to the running character.
 */
#include "hazards/pickups/PickupSpawner.h"

#include "engine/Engine.h"
#include "hazards/pickups/Pickup.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"

namespace {

bool IsEligible(PickupType type) {
    switch (type) {
        case PickupType::VehiclePart: return true;
        case PickupType::Geometry:
            return Character::playerInstance->characterName == CharacterType::Ilvane && !Character::hasGeometry;
        // One active booster rules out every kind but vehicle parts and geometry, other boosters
        // included.
        default: return !Character::hasDoubleCoins && !Character::hasMagnet && !Character::hasShield;
    }
}

float TotalWeight(const std::vector<PickupItemWithWeight>& data) {
    float total = 0;
    for (const PickupItemWithWeight& entry : data) {
        total += entry.weighting;
    }
    return total;
}

}  // namespace

void PickupItemWithWeight::Describe(Schema<PickupItemWithWeight>& schema) {
    schema.Field("item", &PickupItemWithWeight::item).Field("weighting", &PickupItemWithWeight::weighting);
}

void PickupSpawner::Describe(Schema<PickupSpawner>& schema) {
    schema.Field("pickupObjects", &PickupSpawner::pickupObjects).Field("spawnChance", &PickupSpawner::spawnChance);
}

REGISTER_TYPE(PickupSpawner);

void PickupSpawner::OnCreate() {
    if (Character::playerInstance->isInPowerup || Random::Float() >= spawnChance) {
        return;
    }
    if (const Ref<Pickup> chosen = Choose()) {
        Instantiate(chosen, Owner());
    }
}

Ref<Pickup> PickupSpawner::Choose() const {
    if (const std::optional<PickupType> forced = MissionManager::instance->forcedPickup) {
        const auto entry = std::ranges::find_if(pickupObjects, [&](auto& e) { return e.item->pickupType == *forced; });
        // A forced kind that is not on this menu gives nothing, with no fall back to a random one.
        return entry != pickupObjects.end() ? entry->item : nullptr;
    }
    std::vector<PickupItemWithWeight> pickupObjectsToUse = pickupObjects;
    std::erase_if(pickupObjectsToUse, [](auto& entry) { return !IsEligible(entry.item->pickupType); });
    BalanceWeights(pickupObjectsToUse);
    const int index = GetRandomPickup(pickupObjectsToUse);
    return index >= 0 ? pickupObjectsToUse[index].item : nullptr;
}

void PickupSpawner::BalanceWeights(std::vector<PickupItemWithWeight>& data) {
    // Summed before the loop changes the weights: 1 and 3 become 25 and 75, and a total of 0 sets
    // all to 0.
    const float total = TotalWeight(data);
    for (PickupItemWithWeight& entry : data) {
        entry.weighting = total > 0 ? entry.weighting / total * 100 : 0;
    }
}

int PickupSpawner::GetRandomPickup(const std::vector<PickupItemWithWeight>& data) {
    float remaining = TotalWeight(data);
    const auto draw = static_cast<float>(Random::Int(0, TruncateToInt(remaining)));
    for (int i = 0; i + 1 < Count(data); ++i) {
        remaining -= data[i].weighting;
        // Shares are taken from the top down: with weights 25 and 75, a draw of 80 picks index 0,
        // and a draw of 40 falls through to index 1.
        if (remaining <= draw) {
            return i;
        }
    }
    // An empty list gives -1 here, which Choose turns into no pickup.
    return Count(data) - 1;
}

void CharacterPickupSpawner::Describe(Schema<CharacterPickupSpawner>& schema) {
    schema.Field("characterPickup", &CharacterPickupSpawner::characterPickup);
}

REGISTER_TYPE(CharacterPickupSpawner);

void CharacterPickupSpawner::OnEnable() {
    const int character = ToInt(Character::playerInstance->characterName);
    if (character < Count(characterPickup) && characterPickup[character]) {
        Instantiate(characterPickup[character], Owner());
    }
}
