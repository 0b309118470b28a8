#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "foundation/localisation/LocIDs.h"

#include <optional>
#include <vector>

/// Everything the player is asked to do: run missions and their keys, challenges, the daily objective, achievements.
class MissionManager final : public Component {
public:
    static inline Ref<MissionManager> instance;
    static constexpr int numberOfAchievements = 13;

    /// A mission's or an achievement's description, with its goal filled in.
    static std::string GoalText(LocIDs description, int goal);

    void Init();

    // Run missions

    /// Starts the mission with that `MileStone` value, or a random one for -1.
    void GetMission(int difficulty, int mission);
    /// Never the current mission; a difficulty of -1 admits every goal.
    MileStone GetRandomMissionId(int difficulty, int current) const;
    void GetForcedMission(MileStone milestone, int pulseThreshold, int goal);
    void AddObjectiveProgress(MileStone milestone, int progressToAdd);
    int GetCurrentObjectiveTarget(bool daily) const;
    float GetCurrentObjectiveProgress(bool daily) const;
    MileStone GetCurrentObjective() const { return currentMission; }
    /// The mission that the player paid to swap for: it stands in for the next run's first, and is kept till then.
    void BuyMission();

    // Challenges

    void LoadChallenge();
    void UpdateChallengeMission(float progressToAdd);

    // Keys and chests

    /// Moves the run's keys into those kept, as part of the run's banking (`GameLogic::BankTheRound`).
    void BankKeys();
    /// Turns the keys that the end of round has not shown into chests.
    void NewRound();
    /// Forgets the run: its keys, banked or not, and the missions it completed (`GameLogic::ClearTheRound`).
    void ClearRound();
    /// Turns a full key bar into a chest.
    void NewChest();
    /// Keys that the next chest takes: one for the chest lesson's first, the tuned number for every other.
    int MissionsForChest();
    /// Missions still missing for the next chest.
    int NumberForChest() { return MissionsForChest() - completedMissions; }

    // The daily objective

    void AddObjectiveProgress(DailyObjective milestone, int progressToAdd);
    void CheckForNewDaily();
    void NewDailyMission();
    DailyObjective GetCurrentDaily() const { return currentDaily; }

    // Achievements

    /// With `overrideValue` the progress is set instead of added to.
    void AddObjectiveProgress(Achievements achievement, int progressToAdd, PanelID currentPanel, bool overrideValue);
    /// The caller checks that the tier's goal is reached.
    void ClaimAchievement(Achievements achievement);
    bool AchievementClaimable() const;
    void LoadAchievements();
    void SaveAchievements() const;
    /// Recounts the achievements that follow from other saved progress.
    void UpdateAchievements();

    MileStone currentMission = MileStone::DefeatLightEnemies;
    std::optional<MileStone> boughtMission;  ///< Paid for in the menu: it stands in for the next random one.
    float missionProgress = 0.0f;
    int missionGoal = 0;
    std::optional<PickupType> forcedPickup;  ///< What the spawners lay while a pickup mission runs.
    int completedMissions = 0;               ///< Keys kept: from earlier runs, and this one's once banked.
    int missionsThisRound = 0;               ///< Keys of the run, until it banks them.
    std::vector<MileStone> missionHistory;   ///< Completed in this run, in order.
    std::vector<int> goalHistory;

    DailyObjective currentDaily = DailyObjective::DefeatEnemies;
    int dailyMissionProgress = 0;
    int dailyMissionGoal = 0;
    bool dailyCompleted = false;

    std::vector<int> achievementsProgress;
    std::vector<int> achievementsCurrentUpgrade;  ///< The next tier to claim.
    bool loaded = false;

    /// Puts the keys, the daily objective's progress, the achievements and a bought mission into the settings' cache,
    /// without saving.
    void PutProgress() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void LoadBoughtMission();

    void StartMission(MileStone milestone, int goal);
    void CompleteMission();
    void ShowProgress() const;
    void AwardChest();
    /// Every full bar of keys becomes a chest.
    void TurnKeysIntoChests();

    void LoadDaily();
    bool DailyAdmitsThisRun() const;

    /// Nothing once every tier is claimed.
    std::optional<int> NextGoal(Achievements achievement) const;
    void AnnounceAchievement(Achievements achievement, PanelID currentPanel) const;
    void RecountAchievement(Achievements achievement, int progress);

    int missionsForChest = 1;  ///< As `MissionsForChest` last found it.
    bool activeMission = false;
    int currentDailyTier = 0;
};
