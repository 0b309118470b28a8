#include "progression/missions/MissionManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/data/Variables.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/chests/UIChestScreen.h"
#include "progression/chests/ChestManager.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/run/DifficultyManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/HUDObjectives.h"

namespace {

constexpr int maxTries = 50;
/// Far more than any player holds, and far enough from the largest integer to count on from.
constexpr int maxStoredKeys = 1'000'000;

std::optional<PickupType> PickupServing(MileStone mission) {
    switch (mission) {
        case MileStone::PickupDoubleCoin: return PickupType::DoubleCoins;
        case MileStone::PickupShield: return PickupType::Shield;
        case MileStone::PickupMagnet: return PickupType::Magnet;
        default: return std::nullopt;
    }
}

/// Perk pickups are asked only of their own character, and only of players who have got as far as the stampede.
bool SuitsThePlayer(MileStone mission) {
    const int character = ToInt(mission) - ToInt(MileStone::PickupDravik);
    if (character < 0 || character >= characterCount) {
        return true;
    }
    return character == ToInt(Global::startingCharacter) &&
           PlayerPrefsManager::GetInt(PlayerPrefInts::HasSeenStampede) == 1;
}

int ConfiguredMissionsForChest() {
    return Variables::GetInt("MissionsForChest");
}

/// The chest lesson opens the first chest that the player holds, and that chest comes for a single key. It is still to
/// come until the lesson begins, while no chest is held: read from the chests themselves, so that a game ended between
/// the keys and that chest, or after it, comes back to the same count.
bool LessonChestToCome() {
    return !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests) &&
           !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02) && !ChestManager::chestOpeningSlot &&
           !ChestManager::chestBeingOpened;
}

}  // namespace

REGISTER_TYPE(MissionManager);

void MissionManager::OnCreate() {
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
    Owner()->KeepAcrossScenes();
}

void MissionManager::OnFrame() {
    if (activeMission) {
        AnalyticsManager::taskTime += Time::Delta();
    }
}

void MissionManager::Init() {
    // A damaged save may hold a debt of keys, or more than can be counted on from.
    completedMissions = Clamp(PlayerPrefsManager::GetInt(PlayerPrefInts::CompletedMissions), 0, maxStoredKeys);
    // The end of round stores its keys as it opens and the chest they fill a moment later, as the bar shows it; a game
    // that ended in between left a full bar, which is the chest it was about to give, and no more.
    TurnKeysIntoChests();
    LoadBoughtMission();
    LoadDaily();
    LoadAchievements();
    CheckForNewDaily();
    UpdateAchievements();
    loaded = true;
}

void MissionManager::LoadBoughtMission() {
    // Stored one up, since a stored 0 means that none was bought.
    const int stored = PlayerPrefsManager::GetInt(PlayerPrefInts::BoughtMission);
    boughtMission.reset();
    if (stored > 0 && stored <= EnumCount<MileStone>()) {
        boughtMission = currentMission = static_cast<MileStone>(stored - 1);
    }
}

void MissionManager::BuyMission() {
    boughtMission.reset();
    GetMission(0, -1);
    // A run draws its own first mission, which would otherwise throw this one away.
    boughtMission = currentMission;
    PlayerPrefsManager::MarkChanged();
}

void MissionManager::PutProgress() const {
    SaveAchievements();
    PlayerPrefsManager::SetInt(PlayerPrefInts::CompletedMissions, completedMissions);
    PlayerPrefsManager::SetInt(PlayerPrefInts::DailyMissionProgress, dailyMissionProgress);
    PlayerPrefsManager::SetInt(PlayerPrefInts::BoughtMission, boughtMission ? ToInt(*boughtMission) + 1 : 0);
}

std::string MissionManager::GoalText(LocIDs description, int goal) {
    return ReplaceAll(LocManager::instance->Get(description), "[0]", std::to_string(goal));
}

MileStone MissionManager::GetRandomMissionId(int difficulty, int current) const {
    const auto draw = [] { return static_cast<MileStone>(Random::Int(0, EnumCount<MileStone>())); };
    for (int tries = 0; tries < maxTries; ++tries) {
        const MileStone mission = draw();
        const bool offered = difficulty == -1 || At(ObjectiveTypesStats::statsById[mission].Goals, difficulty) != 0;
        if (offered && SuitsThePlayer(mission) && ToInt(mission) != current) {
            return mission;
        }
    }
    Log::Info("infinite loop detected - breaking ");
    return draw();
}

void MissionManager::GetMission(int difficulty, int mission) {
    if (mission == -1 && boughtMission) {
        mission = ToInt(*std::exchange(boughtMission, {}));
    }
    const MileStone milestone =
        mission == -1 ? GetRandomMissionId(difficulty, ToInt(currentMission)) : static_cast<MileStone>(mission);
    forcedPickup = PickupServing(milestone);
    StartMission(milestone, At(ObjectiveTypesStats::statsById[milestone].Goals, difficulty));
}

void MissionManager::GetForcedMission(MileStone milestone, int /*pulseThreshold*/, int goal) {
    StartMission(milestone, goal);
}

void MissionManager::StartMission(MileStone milestone, int goal) {
    currentMission = milestone;
    missionGoal = goal;
    missionProgress = 0;
    activeMission = true;
    if (loaded) {
        AnalyticsManager::taskObjective =
            AnalyticsManager::ConvertToCamelCase(GoalText(ObjectiveTypesStats::statsById[milestone].Description, goal));
        AnalyticsManager::SendTaskStartedEvent();
    }
}

void MissionManager::AddObjectiveProgress(MileStone milestone, int progressToAdd) {
    if (Global::ChallengeMode || milestone != currentMission) {
        return;
    }
    missionProgress += static_cast<float>(progressToAdd);
    ShowProgress();
    if (missionProgress >= static_cast<float>(missionGoal)) {
        CompleteMission();
    }
}

void MissionManager::CompleteMission() {
    ++AnalyticsManager::tasksCompletedThisRun;
    AnalyticsManager::SendTaskCompleteEvent();
    AnalyticsManager::taskTime = 0;

    missionHistory.push_back(currentMission);
    goalHistory.push_back(missionGoal);
    ++missionsThisRound;

    GetMission(ToInt(DifficultyManager::instance->GetCurrentDifficulty()), -1);
    AddObjectiveProgress(Achievements::CompleteMissions, 1, PanelID::HUD, false);
    if (HUDObjectives::instance) {
        HUDObjectives::instance->OnObjectiveComplete();
    }
}

void MissionManager::ShowProgress() const {
    if (HUDObjectives::instance) {
        HUDObjectives::instance->OnObjectiveUpdated(missionProgress);
    }
}

int MissionManager::GetCurrentObjectiveTarget(bool daily) const {
    return daily ? dailyMissionGoal : missionGoal;
}

float MissionManager::GetCurrentObjectiveProgress(bool daily) const {
    return daily ? static_cast<float>(dailyMissionProgress) : missionProgress;
}

void MissionManager::LoadChallenge() {
    missionProgress = 0;
    missionGoal = ChallengeRules::Current().Goals;
}

void MissionManager::UpdateChallengeMission(float progressToAdd) {
    missionProgress += progressToAdd;
    ShowProgress();
}

int MissionManager::MissionsForChest() {
    missionsForChest = LessonChestToCome() ? 1 : ConfiguredMissionsForChest();
    return missionsForChest;
}

void MissionManager::BankKeys() {
    completedMissions += std::exchange(missionsThisRound, 0);
    PlayerPrefsManager::MarkChanged();
}

void MissionManager::ClearRound() {
    missionsThisRound = 0;
    missionHistory.clear();
    goalHistory.clear();
    activeMission = false;
    AnalyticsManager::taskTime = 0;
}

void MissionManager::NewChest() {
    // The keys of the run that the bar has not shown yet stay kept, for the bar or for `NewRound`.
    completedMissions -= MissionsForChest();
    PlayerPrefsManager::MarkChanged();
    AwardChest();
}

void MissionManager::AwardChest() {
    if (ChestManager::CheckForFreeSlot(-1)) {
        ChestManager::AddChest(false);
    }
}

void MissionManager::TurnKeysIntoChests() {
    Log::Info("Starting a while loop");
    for (int chests = 0; completedMissions >= MissionsForChest(); ++chests) {
        if (chests == maxTries) {
            Log::Info("infinite loop detected - breaking ");
            break;
        }
        Log::Info("Completed missions {} & missions for chest {}", completedMissions, missionsForChest);
        completedMissions -= missionsForChest;
        AwardChest();
    }
    PlayerPrefsManager::MarkChanged();
}

void MissionManager::NewRound() {
    TurnKeysIntoChests();

    if (UIChestScreen::instance) {
        UIChestScreen::instance->RefreshUI();
    }
}
