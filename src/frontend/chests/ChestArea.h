#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class UIRewardsScreen;

/// The stage on which a chest drops in and bursts open, behind the rewards screen.
class ChestArea final : public Component {
public:
    static inline Ref<ChestArea> instance;

    static void Describe(Schema<ChestArea>& schema);

    void StartChestOpen(Ref<UIRewardsScreen> caller);
    void ToggleChest(bool active);
    void OpenChest();
    void NextItem();
    void Interrupt();

    Rarity CurrentChestRarity() const;
    bool ChestOpened() const;
    bool ChestReadyToOpened() const;

    Ref<UIRewardsScreen> rewardsScreen;

private:
    void OnCreate() override { ClaimInstance(instance); }
    Sequence WaitForIdle();

    Ref<Object> chestBasic, chestSpecial, chestLegendary;
    Ref<Object> cameraRig, handContainer;
    float tapUIDelay = 2;  ///< Seconds.

    Ref<Object> chest;
    Ref<Animator> chestAnim;
    SequenceHandle openingChest, tapActivation;
};

/// Sits on a chest, whose opening clip tells it when the rewards come out.
class ChestAnim final : public Component {
public:
    static void Describe(Schema<ChestAnim>& schema);

    void Rewards();
};
