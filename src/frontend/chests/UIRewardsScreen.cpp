/*
 * Pays out the last opened chest on screen, one reward a tap, and then leaves for the right panel.
 * `OnEnable` hands the screen to `ChestArea`; `WaitingToOpen` and `Init` then take it on to the
 * rewards. From there each tap goes to `IncrementState`, which sends the current reward away and
 * starts `NextReward`, and that calls `UpdateRewards` once the animation is off. When nothing
 * remains, `Leave` switches panels. `ActivateSummary` breaks off this round and lists everything
 * at once.
 */
#include "frontend/chests/UIRewardsScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Input.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/BalanceText.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/chests/ChestArea.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/economy/RewardsManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/PanelManager.h"

void UIRewardsScreen::Describe(Schema<UIRewardsScreen>& schema) {
    schema.Field("amountTxt", &UIRewardsScreen::amountTxt)
        .Field("totalAmountTxt", &UIRewardsScreen::totalAmountTxt)
        .Field("totalAmountIcon", &UIRewardsScreen::totalAmountIcon)
        .Field("rewardSprite", &UIRewardsScreen::rewardSprite)
        .Field("remainingTxt", &UIRewardsScreen::remainingTxt)
        .Field("rewards", &UIRewardsScreen::rewards)
        .Field("summary", &UIRewardsScreen::summary)
        .Field("summaryFields", &UIRewardsScreen::summaryFields)
        .Method("ActivateSummary", &UIRewardsScreen::ActivateSummary);
}
REGISTER_TYPE(UIRewardsScreen);

void UIRewardsScreen::OnCreate() {
    instance = this;
    rewardAnim = rewards->Get<Animator>();
}

void UIRewardsScreen::OnEnable() {
    currentState = State::Inactive;
    rewards->SetActive(false);
    summary->SetActive(false);
    ChestArea::instance->StartChestOpen(this);
}

// The chest area may already be gone by now, hence the check. Clearing `lessonChest` makes the
// next chest an ordinary one unless its opener sets the flag again.
void UIRewardsScreen::OnDisable() {
    if (ChestArea::instance) {
        ChestArea::instance->ToggleChest(false);
    }
    lessonChest = false;
}

// A tap counts when the first finger lifts, so holding it down does nothing and further fingers
// are ignored.
void UIRewardsScreen::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == Touch::Phase::Ended) {
        IncrementState();
    }
}

void UIRewardsScreen::WaitingToOpen() {
    currentState = State::WaitingToOpen;
    ChestArea::instance->OpenChest();
    if (lessonChest) {
        FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::ChestPress);
    }
}

void UIRewardsScreen::Init() {
    rewards->SetActive(true);
    currentContent = ChestManager::GetLastOpenedAsArray();
    // The array has an entry for each kind, zero where the chest paid none. For {50, 0, 3} that
    // makes 3 - 1 = 2 rewards to show.
    remaining = Count(currentContent) - static_cast<int>(std::count(currentContent.begin(), currentContent.end(), 0));
    currentReward = 0;
    currentState = State::Rewards;
    UpdateRewards();
}

// With {50, 0, 3}, the first call shows 50 and leaves `remaining` at 1, the second skips the zero
// and shows 3, and the third finds nothing remaining and leaves.
void UIRewardsScreen::UpdateRewards() {
    if (remaining == 0) {
        Leave();
        return;
    }
    // Still 0 only on the first call after `Init`, when there is no earlier reward to move on
    // from.
    if (currentReward != 0) {
        ChestArea::instance->NextItem();
    }
    // Ends within the array, because a `remaining` above zero means that a kind not yet shown has
    // an amount.
    while (At(currentContent, currentReward) == 0) {
        ++currentReward;
    }
    amountTxt->SetNumber(currentContent[currentReward]);
    totalAmountTxt->SetText(BalanceText(Inventory::GetAmountOfCurrency(static_cast<Currency>(currentReward))));
    rewardSprite->picture = totalAmountIcon->picture = At(Global::icons->currencyIcons, currentReward);
    // Lowered before it is shown, so the label counts the rewards after this one and reads 0 on
    // the last.
    remainingTxt->SetNumber(--remaining);
    // A trigger left over from hurrying the last reward would send this one away unseen.
    rewardAnim->ResetAllTriggers();
    rewardAnim->SetTrigger("NewReward");
    ++currentReward;
}

void UIRewardsScreen::Leave() {
    currentState = State::Inactive;
    ChestArea::instance->ToggleChest(false);
    rewards->SetActive(false);
    PanelManager& panels = *PanelManager::Instance;
    // Read before the switch, which turns this screen off and so clears the flag. The lesson goes
    // to the main menu whatever `toReturnTo` says, and takes the chest screen down as well.
    if (lessonChest) {
        panels.DisableScreen(PanelID::Chests);
        panels.SwitchToScreen(PanelID::RewardUnlock, PanelID::MainMenu);
    } else {
        RewardsManager::instance->rewardsManagerChest = false;
        RewardsManager::instance->fppChest = false;
        panels.SwitchToScreen(PanelID::RewardUnlock, toReturnTo);
    }
}

void UIRewardsScreen::IncrementState() {
    if (currentState != State::Rewards) {
        return;
    }
    // A wait still running means the last reward is on its way out. The tap then only hurries it,
    // so no reward is skipped and no second wait starts.
    if (rewardWait) {
        Interrupt();
        return;
    }
    ReportTutorialTap();
    rewardWait = Start(NextReward());
    rewardAnim->SetTrigger("LootBoxTap");
}

void UIRewardsScreen::Interrupt() {
    rewardAnim->SetTrigger("Interrupt");
    ChestArea::instance->Interrupt();
}

// Indexed by the rewards left after the one on show: 2 gives `CollectGold`, 1 `CollectBerries` and
// 0 `CollectMagnetTokens`. With more than 2 left nothing is sent.
void UIRewardsScreen::ReportTutorialTap() const {
    constexpr MenuFTUEType byRemaining[] = {MenuFTUEType::CollectMagnetTokens, MenuFTUEType::CollectBerries,
                                            MenuFTUEType::CollectGold};
    if (lessonChest && remaining < Count(byRemaining)) {
        FTUEMenuManager::instance->SendFTUEAnalytic(byRemaining[remaining]);
    }
}

Sequence UIRewardsScreen::NextReward() {
    // A reward that was only just asked for has not left the off state yet.
    co_await Frames(2);
    co_await Until([this] { return RewardOff(); });
    UpdateRewards();
}

// The name must match the animator's state exactly. Otherwise `NextReward` would wait for ever and
// taps would only interrupt.
bool UIRewardsScreen::RewardOff() const {
    return rewardAnim->IsInState("CLP_Reward_Item_Idle_Off");
}

void UIRewardsScreen::ActivateSummary() {
    currentState = State::Summary;
    // Without this, a wait in progress would go on to call `UpdateRewards` behind the summary, and
    // might even leave the screen.
    rewardWait.Stop();
    ChestArea::instance->ToggleChest(false);
    rewards->SetActive(false);
    summary->SetActive(true);
    for (int kind = 0; kind < Count(currentContent); ++kind) {
        Object& field = *At(summaryFields, kind);
        field.SetActive(currentContent[kind] != 0);
        field.GetInChildren<Label>(Search::All)->SetNumber(currentContent[kind]);
    }
}
