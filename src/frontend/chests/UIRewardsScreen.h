#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Image;
class Label;

/// Shows what the last opened chest has paid, one reward a tap.
class UIRewardsScreen final : public Component {
public:
    enum class State { Inactive, WaitingToOpen, Rewards, Summary };

    static inline Ref<UIRewardsScreen> instance;
    // Whoever opens a chest sets these two before showing the screen.
    static inline Rarity chestRarity = Rarity::Free;
    static inline PanelID toReturnTo = PanelID::MainMenu;
    /// The chest lesson's own chest, which leads back to the hub. The lesson is over once it is paid; this stays
    /// until the screen goes off.
    static inline bool lessonChest = false;

    static void Describe(Schema<UIRewardsScreen>& schema);

    /// The chest has landed.
    void WaitingToOpen();
    /// The chest is open far enough for the first reward.
    void Init();
    /// A tap: sends the reward on show away, or hurries one that is leaving.
    void IncrementState();
    void ActivateSummary();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void UpdateRewards();
    void Leave();
    void Interrupt();
    void ReportTutorialTap() const;
    Sequence NextReward();
    bool RewardOff() const;

    Ref<Label> amountTxt, totalAmountTxt, remainingTxt;
    Ref<Image> totalAmountIcon, rewardSprite;
    Ref<Object> rewards, summary;
    std::vector<Ref<Object>> summaryFields;  ///< By `Currency`.

    Ref<Animator> rewardAnim;
    std::vector<int> currentContent;  ///< By `Currency`.
    int remaining = 0;
    int currentReward = 0;  ///< The next kind to look at.
    State currentState = State::Inactive;
    SequenceHandle rewardWait;
};
