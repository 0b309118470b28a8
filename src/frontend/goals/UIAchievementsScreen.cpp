/*
 * Builds one row per entry of the achievement table on creation, then refills them all on each
 * enable. A row, its table entry and the mission manager's tier and progress for it share one
 * index, so the rows must stay in table order. Refresh either fills a row with its current goal or
 * moves it under the parent for finished ones, and StandingsRefresh then reorders what is on show.
 */
#include "frontend/goals/UIAchievementsScreen.h"

#include "engine/Engine.h"
#include "engine/canvas/ScrollView.h"
#include "foundation/data/AchievementsStats.h"
#include "frontend/goals/AchievementItem.h"
#include "progression/missions/MissionManager.h"
#include "ui/framework/UINotifier.h"

void UIAchievementsScreen::Describe(Schema<UIAchievementsScreen>& schema) {
    schema.Field("inProgressParent", &UIAchievementsScreen::inProgressParent)
        .Field("completeParent", &UIAchievementsScreen::completeParent)
        .Field("achievementPrefab", &UIAchievementsScreen::achievementPrefab)
        .Field("achievementScrollView", &UIAchievementsScreen::achievementScrollView);
}
REGISTER_TYPE(UIAchievementsScreen);

void UIAchievementsScreen::OnCreate() {
    for (int i = 0; i < Count(AchievementsStats::stats); ++i) {
        achievements.push_back(Instantiate(achievementPrefab, inProgressParent));
        achievements.back()->Init(i, this);
    }
}

void UIAchievementsScreen::OnEnable() {
    // The standings are left alone here and sorted once after the loop, when each row has its new
    // state.
    for (int i = 0; i < Count(achievements); ++i) {
        Refresh(i, false);
    }
    StandingsRefresh();
    UINotifier::UpdateNotifiers();
    achievementScrollView->SetVerticalPosition(1);
    Log::Info("UIAchievementScreen Enabled");
}

void UIAchievementsScreen::Refresh(int index, bool refreshStandings) {
    const AchievementsStats::AchievementsStat& stat = At(AchievementsStats::stats, index);
    AchievementItem& row = *At(achievements, index);
    const int tier = At(MissionManager::instance->achievementsCurrentUpgrade, index);
    // The tier counts the goals already passed. With three goals, tier 2 still shows the last one,
    // `goals[2]`, and tier 3 has no goal left to index, so the row is finished.
    if (tier >= Count(stat.goals)) {
        row.Owner()->SetParent(completeParent, Keep::Local);
        row.Complete(stat.completeDescription);
    } else {
        row.Populate(At(MissionManager::instance->achievementsProgress, index), At(stat.goals, tier), tier,
                     At(stat.reward, tier), stat.description);
    }
    row.ShowTierCount(Count(stat.goals));
    if (refreshStandings) {
        StandingsRefresh();
    }
}

void UIAchievementsScreen::StandingsRefresh() {
    for (const Ref<AchievementItem>& row : achievements) {
        if (row->complete) {
            // Each move goes to the very top, so later rows end above earlier ones: if rows 1 and
            // 4 qualify under one parent, 4 comes first, then 1.
            row->Owner()->MoveToFirstSibling();
        }
    }
}
