#pragma once

#include "engine/scene/Component.h"
#include "frontend/preview/PortraitManager.h"

#include <functional>
#include <optional>
#include <vector>

class Animator;
class EOR_ChestBarNotch;
class EORMissionBar;
class Image;
class Label;
class ParticleSystem;
class RewardedVideoButton;
class SuperButton;
class UINotifier;

/// The end of round: banks the run, counts up its score and coins, and turns its keys into chests. Time stands still.
class EOR final : public Component {
public:
    static inline Ref<EOR> instance;

    static void Describe(Schema<EOR>& schema);

    /// Hurries the wait that is pending.
    void Skip();
    void Populate();
    void Interrupt();
    void DoubleCurrency();
    void RefreshCoinsUI();
    void FillFlyout();
    void DisableFlyout();
    void UpdateKeysValue();
    void DelayedChestButtonEnable();

    bool skip = false;
    bool hasFinishedShowing = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void SetUpButtons();
    void ShowPortrait();
    void SetUpMissionBar();

    /// `numberForChest`: keys missing for a chest before the run's `keys`.
    Sequence Flow(int numberForChest, int keys);
    Sequence FillFields();
    /// Calls `show` each frame with the fraction done, ticking meanwhile.
    Sequence CountUp(std::function<void(float)> show);
    Sequence UntilStateOrSkip(Ref<Animator> animator, const char* state);
    void ShowCoins(int coins);

    void BuildChestBar();
    void ShowChestBar(int numberForChest);
    void ShowChestsFull(bool full);
    void LightNotches(int lit);
    Sequence AddKeys(int keys, int numberForChest);
    void EarnChest();
    void Finish();

    void DoubleCurrencyCallback(bool successful);

    Ref<Label> scoreText;
    Ref<Label> currencyGained;
    Ref<Label> keysGained;
    Ref<SuperButton> chestButton;
    Ref<SuperButton> mapButton;
    Ref<SuperButton> characterButton;
    Ref<SuperButton> playButton;
    Ref<SuperButton> quitButton;
    Ref<SuperButton> doubleItButton;
    Ref<RewardedVideoButton> chestButtonRVController;  ///< Keeps the double-coins button in step with the videos.
    Ref<SuperButton> doubleCoinsButtonScript;
    Ref<Object> exitButton;
    Ref<Object> doubleCoinsButton;
    Ref<Object> flyout;
    Ref<Object> doubleGoldContainer;
    Ref<Object> doubleGoldUnclaimed;
    Ref<Object> doubleGoldClaimed;
    Ref<Label> doubleCoinsClaimedAmount;
    Ref<EORMissionBar> missionBar;
    Ref<Animator> AC_Chest;
    Ref<Animator> AC_Score;
    Ref<Animator> AC_Bottom;
    float keysPulseWaitTime = 1.0f;
    Ref<EOR_ChestBarNotch> notchPrefab;
    Ref<Object> notchContainer;
    Ref<ParticleSystem> coinFlare;
    Ref<UINotifier> chestNotifier;
    Ref<Image> rimgPortrait;
    std::vector<PortraitManager::PortraitItem> portraitItems;  ///< By character.
    float timeToFillFields = 1.0f;                             ///< Seconds for each count-up.
    int allowedAds = 1;
    Ref<Object> maxText;

    std::vector<Ref<EOR_ChestBarNotch>> notches;
    int adsWatched = 0;
    int currentPortraitSlot = -1;
    int coinsThisRound = 0;
    int keyIndex = 0;
    bool filled = false;
    SequenceHandle flow;
    SequenceHandle fillFields;
    std::optional<SequenceHandle> coinUpdate;
};
