#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Image;
class Label;
class Picture;
class UILocLabelBase;
struct ChallengesStat;

/// The row of one challenge: what it asks and pays, the wait between attempts, and its start.
class ChallengeItem final : public Component {
public:
    static void Describe(Schema<ChallengeItem>& schema);

    void Populate(ChallengesStat& data, bool unlocked, bool setActive);
    /// A skipped wait is paid with `amount` of `currency`, and the challenge starts at once.
    void OnWaitEnd(bool skipped, std::optional<Currency> currency, int amount);

    void AttemptChallenge();
    void UnlockWithBerries();
    void UnlockWithRV();

    ChallengesStat* currentChallenge = nullptr;  ///< A row of the challenge table.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    ChallengesStat& Challenge() const;
    void ShowGoal();
    void ShowRewards();
    void ShowWait(bool shown);
    void ShowTimeLeft();
    void OnWaitBegin();
    void UnlockWithBerriesSuccessful();
    static Sequence LoadScene(std::string sceneName, KitArea area, float delay);

    Ref<Object> lockPanel, button, bestTimeContainer, timerContainer, unlockWithBerriesButton;
    Ref<UILocLabelBase> nameTextLoc, descriptionLoc, skipLocLabel;
    Ref<Label> goalAmountText, costToUnlockText, bestTimeText, timerText;
    std::vector<Ref<Object>> rewardContainers;
    std::vector<Ref<Label>> rewardText;
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<Picture>> currencyIcons;  ///< By `Currency`.

    bool isWaiting = false;  ///< The wait is on show.
};
