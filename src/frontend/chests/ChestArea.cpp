/*
 * Puts the chest chosen by UIRewardsScreen::chestRarity on stage and drives its animation.
 * StartChestOpen has to come first, as it sets the chest and animator the other calls use. Once
 * the chest has settled into its idle clip, the rewards screen is told it can be opened, and the
 * opening clip later calls back through ChestAnim to bring out the rewards.
 */
#include "frontend/chests/ChestArea.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "frontend/chests/UIRewardsScreen.h"

void ChestArea::Describe(Schema<ChestArea>& schema) {
    schema.Field("chestBasic", &ChestArea::chestBasic)
        .Field("chestSpecial", &ChestArea::chestSpecial)
        .Field("chestLegendary", &ChestArea::chestLegendary)
        .Field("cameraRig", &ChestArea::cameraRig)
        .Field("handContainer", &ChestArea::handContainer)
        .Field("tapUIDelay", &ChestArea::tapUIDelay)
        .Field("rewardsScreen", &ChestArea::rewardsScreen);
}
REGISTER_TYPE(ChestArea);

void ChestArea::StartChestOpen(Ref<UIRewardsScreen> caller) {
    if (!rewardsScreen) {
        rewardsScreen = caller;
    }
    if (chest) {
        // The screen may have been left in the middle of the last chest.
        chest->SetActive(false);
    }
    // Picked by the number of the rarity, so the order here must match the enum.
    chest = At(std::array{chestBasic, chestSpecial, chestLegendary}, UIRewardsScreen::chestRarity);
    chestAnim = chest->Get<Animator>();
    ToggleChest(true);
}

void ChestArea::ToggleChest(bool active) {
    if (!chest) {
        return;
    }
    chest->SetActive(active);
    cameraRig->SetActive(active);
    // Ends a wait left from an earlier chest, so two can't report to the screen.
    openingChest.Stop();
    if (active) {
        openingChest = Start(WaitForIdle());
    }
}

Sequence ChestArea::WaitForIdle() {
    co_await Until([this] { return ChestReadyToOpened(); });
    // Idle is checked again after the delay, so the hand stays hidden if the chest has moved on.
    tapActivation = After(Seconds(tapUIDelay), [this] { handContainer->SetActive(ChestReadyToOpened()); });
    rewardsScreen->WaitingToOpen();
}

void ChestArea::OpenChest() {
    tapActivation.Stop();
    handContainer->SetActive(false);
    chestAnim->SetTrigger("ChestOpen");
}

void ChestArea::NextItem() {
    chestAnim->SetTrigger("ChestTap");
}

void ChestArea::Interrupt() {
    chestAnim->SetTrigger("Interrupt");
}

// Judged by which chest object is active. Free is also the answer when none is.
Rarity ChestArea::CurrentChestRarity() const {
    if (!chestBasic->Active() && chestSpecial->Active()) {
        return Rarity::Special;
    }
    return !chestBasic->Active() && chestLegendary->Active() ? Rarity::Legendary : Rarity::Free;
}

bool ChestArea::ChestOpened() const {
    return chestAnim->IsInState("ANM_Chest_OpenIdle");
}

bool ChestArea::ChestReadyToOpened() const {
    return chestAnim->IsInState("ANM_Chest_Idle");
}

void ChestAnim::Describe(Schema<ChestAnim>& schema) {
    schema.Method("Rewards", &ChestAnim::Rewards);
}
REGISTER_TYPE(ChestAnim);

void ChestAnim::Rewards() {
    ChestArea::instance->rewardsScreen->Init();
}
