#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Pickup;

/// One entry of a spawner's menu.
struct PickupItemWithWeight {
    static void Describe(Schema<PickupItemWithWeight>& schema);

    Ref<Pickup> item;
    float weighting = 0;
};

/// A place where a random power-up may appear. It decides once, when it is created.
class PickupSpawner final : public Component {
public:
    static void Describe(Schema<PickupSpawner>& schema);

    /// Rescales the weights to add up to 100.
    static void BalanceWeights(std::vector<PickupItemWithWeight>& data);
    /// An index into `data`, or -1.
    static int GetRandomPickup(const std::vector<PickupItemWithWeight>& data);

private:
    void OnCreate() override;
    Ref<Pickup> Choose() const;

    std::vector<PickupItemWithWeight> pickupObjects;
    float spawnChance = 0.75f;
};

/// A place where the running character's own pickup appears.
class CharacterPickupSpawner final : public Component {
public:
    static void Describe(Schema<CharacterPickupSpawner>& schema);

private:
    void OnEnable() override;

    std::vector<Ref<Object>> characterPickup;  ///< By `CharacterType`.
};
