#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

/// One row of the daily rewards.
struct DailyReward {
    Currency type = Currency::Coin;
    std::vector<int> dailyAmounts;  ///< What the row pays on each day of the week that it may land on.
    int currentDay = 0;             ///< -1 while it sits this week out.
};

/// Pays a reward every 24 hours, and a legendary chest at the end of each week.
class RewardsManager final : public Component {
public:
    static inline Ref<RewardsManager> instance;

    static void Describe(Schema<RewardsManager>& schema);

    void Init();
    void LoadRewards();
    /// Whether a reward is due.
    bool CheckDaily() const;
    void StartNewWeek();
    /// Null when no row sits on that day.
    const DailyReward* GetDay(int day) const;
    /// Pays nothing unless a reward is due.
    void ClaimReward();
    void OpenDailys();
    void SkipDay();
    void SaveToPlayerPrefs() const;

    std::vector<DailyReward> rewards;
    bool showDaily = false;
    DateTime nextClaim;
    int totalDaysClaimed = 0;
    bool overrideDaysClaimed = false;
    bool rewardsManagerChest = false;  ///< The chest being opened is the week's.
    bool fppChest = false;             ///< The chest being opened came with a bought pack.

private:
    void OnCreate() override;

    void PayDay(const DailyReward& reward);
    void OpenWeekChest();
};
