#pragma once

#include "engine/scene/Component.h"

class AchievementItem;
class ScrollView;

/// Lists every achievement: those with a reward to claim first, and those that are finished apart.
class UIAchievementsScreen final : public Component {
public:
    static void Describe(Schema<UIAchievementsScreen>& schema);

    void Refresh(int index, bool refreshStandings);

private:
    void OnCreate() override;
    void OnEnable() override;
    void StandingsRefresh();

    Ref<Object> inProgressParent, completeParent;
    Ref<AchievementItem> achievementPrefab;
    Ref<ScrollView> achievementScrollView;

    std::vector<Ref<AchievementItem>> achievements;  ///< In table order.
};
