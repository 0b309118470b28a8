/*
 * Runs the single daily objective: LoadDaily restores it from the prefs, CheckForNewDaily replaces
 * it when the date has moved on, and AddObjectiveProgress counts towards its goal. The goal comes
 * from a list of tiers, picked by the map score when the objective is drawn. Completion is not
 * stored but worked out from progress and goal.
 */
#include "progression/missions/MissionManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/data/DailyObjectivesStats.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/StoredValues.h"
#include "progression/environments/EnvironmentManager.h"
#include "runner/character/Character.h"
#include "track/kits/PathKitManager.h"

#include <algorithm>

namespace {

// A score of 25 gives 25 / 10 = tier 2, and a score past the end of the list gets the last tier.
constexpr int scorePerTier = 10;

}  // namespace

void MissionManager::LoadDaily() {
    // Saved values are not taken as they are: negative progress becomes 0, an unknown name or one
    // without a row falls back to another objective, and a tier outside the goals becomes 0.
    dailyMissionProgress = std::max(PlayerPrefsManager::GetInt(PlayerPrefInts::DailyMissionProgress), 0);
    currentDaily = ParseEnum<DailyObjective>(PlayerPrefsManager::GetString(PlayerPrefStrings::CurrentDaily))
                       .value_or(DailyObjective::DefeatEnemies);
    if (!DailyObjectivesStats::statsById.Find(currentDaily)) {
        currentDaily = At(DailyObjectivesStats::stats, 0).Objective;
    }

    const std::vector<int>& goals = DailyObjectivesStats::statsById[currentDaily].Goals;
    currentDailyTier = PlayerPrefsManager::GetInt(PlayerPrefInts::DailyMissionGoalTier);
    if (currentDailyTier < 0 || currentDailyTier >= Count(goals)) {
        currentDailyTier = 0;
    }
    dailyMissionGoal = At(goals, currentDailyTier);
    dailyCompleted = dailyMissionProgress >= dailyMissionGoal;
}

void MissionManager::CheckForNewDaily() {
    const std::vector<int> last =
        ParseIntList(PlayerPrefsManager::GetString(PlayerPrefStrings::LastDailyMissionDate, "00,00,0000"), 3);
    const DateTime today = Device::Now();
    // A later date has at least one larger part, so one match is enough: from 31,12,2023 to
    // 01,01,2024 only the year grows. The zeros used when no date is stored make the first check
    // draw an objective.
    if (last[0] < today.Day() || last[1] < today.Month() || last[2] < today.Year()) {
        NewDailyMission();
    }
}

void MissionManager::NewDailyMission() {
    currentDaily = DailyObjectivesStats::GetRandom(PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked),
                                                   PlayerPrefsManager::GetInt(PlayerPrefInts::LevelReached, 1));
    const std::vector<int>& goals = DailyObjectivesStats::statsById[currentDaily].Goals;
    // Needs the environment manager to exist already, since the goal depends on its score.
    const int score = TruncateToInt(EnvironmentManager::instance->environmentScore);
    const int tier = std::min(score / scorePerTier, Count(goals) - 1);
    dailyMissionGoal = At(goals, tier);
    dailyMissionProgress = 0;
    dailyCompleted = false;

    const DateTime today = Device::Now();
    PlayerPrefsManager::SetString(PlayerPrefStrings::LastDailyMissionDate,
                                  fmt::format("{:02},{:02},{:04}", today.Day(), today.Month(), today.Year()));
    PlayerPrefsManager::SetString(PlayerPrefStrings::CurrentDaily, EnumName(currentDaily));
    PlayerPrefsManager::SetInt(PlayerPrefInts::DailyMissionProgress, 0);
    PlayerPrefsManager::SetInt(PlayerPrefInts::DailyMissionGoalTier, tier, true);
    Log::Info("NEW DAILY MISSION: {}   {}", currentDaily, dailyMissionGoal);
}

// A list as long as the full set counts as no restriction, and the player or path kit is then not
// looked up. An empty list admits nothing. Character and area must both fit.
bool MissionManager::DailyAdmitsThisRun() const {
    const auto& daily = DailyObjectivesStats::statsById[currentDaily];
    const bool anyCharacter = Count(daily.Characters) >= characterCount;
    const bool anyArea = Count(daily.Environments) >= EnumCount<KitArea>();
    return (anyCharacter || Contains(daily.Characters, Character::playerInstance->characterName)) &&
           (anyArea || Contains(daily.Environments, PathKitManager::instance->currentArea));
}

void MissionManager::AddObjectiveProgress(DailyObjective milestone, int progressToAdd) {
    // The cheap tests come first, so the run's objects are consulted only for the current,
    // unfinished objective.
    if (milestone != currentDaily || dailyCompleted || !DailyAdmitsThisRun()) {
        return;
    }
    dailyMissionProgress += progressToAdd;
    dailyCompleted = dailyMissionProgress >= dailyMissionGoal;
    PlayerPrefsManager::MarkChanged();
    // Completion is saved at once, while a smaller step only marks the prefs as changed.
    if (dailyCompleted) {
        PlayerPrefsManager::SaveToPlayerPrefs();
    }
    const int threshold = DailyObjectivesStats::statsById[currentDaily].ThresholdToPulse;
    // The test for a positive threshold also prevents a division by zero. With a threshold of 5,
    // progress is logged at 5, 10 and so on, and at completion.
    if (dailyCompleted || (threshold > 0 && dailyMissionProgress % threshold == 0)) {
        Log::Info("{} - {}/{}", currentDaily, dailyMissionProgress, dailyMissionGoal);
    }
}
