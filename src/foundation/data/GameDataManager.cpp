/*
 * Brings up the tables and managers in a fixed order and guards the saving of progress. Loading
 * has two routes: Init starts a coroutine for the loading screen, while CheckIfLoaded does the
 * work within the call. Both end by setting dataLoaded, which turns a further CheckIfLoaded into a
 * no-op and allows SaveProgress to write.
 */
#include "foundation/data/GameDataManager.h"

#include "engine/Engine.h"
#include "foundation/boot/LoadFailureNotice.h"
#include "foundation/core/Global.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/DailyObjectivesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/data/ScoreValuesStats.h"
#include "foundation/data/UpdateInfoStats.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/economy/RewardsManager.h"
#include "progression/economy/StoreManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/world/LowEndDevice.h"
#include "ui/feedback/Haptics.h"

REGISTER_TYPE(GameDataManager);

namespace {

/// What both forms of the load begin with.
void LoadBasics() {
    LevelsCSV::Init();
    ObjectiveTypesStats::Init();
    Variables::Init();
    ScoreValuesStats::Init();
    // The stored settings must be in place before the challenges and the update entries load,
    // since both read their saved state from them.
    PlayerPrefsManager::SetStatesFromPlayerPrefs();
    Global::Init();
    DailyObjectivesStats::Init();
    ChestManager::Init();
}

// The managers are dereferenced without a check, so they must exist by the time this runs.
// CheckIfLoaded instead skips the mission, environment and rewards managers when they are absent.
void LoadForStartUp() {
    LoadBasics();
    ChallengesStats::Init();
    StoreManager::Init();
    AchievementsStats::Init();
    Inventory::Init();
    MissionManager::instance->Init();
    EnvironmentManager::instance->Init();
    RewardsManager::instance->Init();
    LowEndDevice::instance->Init();
    UpdateInfoStats::Init();
    AnalyticsManager::Init();
}

template <class Manager>
void InitIfPresent() {
    if (Manager::instance) {
        Manager::instance->Init();
    }
}

}  // namespace

void GameDataManager::OnCreate() {
    if (ClaimInstance(instance)) {
        Owner()->KeepAcrossScenes();
    }
}

void GameDataManager::Init() {
    Start(LoadPaced());
}

// All the loading happens in one go before the first co_await. The loop after it only moves
// finishedSteps from 0 to 9 by 0.1 a frame, which takes about 90 frames, and dataLoaded stays
// false until then.
Sequence GameDataManager::LoadPaced() {
    constexpr float stepCount = 9;
    constexpr float stepsPerFrame = 0.1f;
    try {
        LoadForStartUp();
    } catch (const std::exception& error) {
        // The player sees a notice, and the rethrow ends the coroutine with dataLoaded still
        // false, so a failed load cannot lead to a save.
        LoadFailureNotice::Show(LocIDs::Load_Failed_Data, error.what());
        throw;
    }
    while (finishedSteps / stepCount < 1) {
        finishedSteps += stepsPerFrame;
        co_await NextFrame();
    }
    dataLoaded = true;
}

void GameDataManager::CheckIfLoaded() {
    if (dataLoaded) {
        return;
    }
    Haptics::Init();
    LoadBasics();
    StoreManager::Init();
    AchievementsStats::Init();
    ChallengesStats::Init();
    Inventory::Init();
    UpdateInfoStats::Init();
    LowEndDevice::instance->Init();
    AnalyticsManager::Init();
    InitIfPresent<MissionManager>();
    InitIfPresent<EnvironmentManager>();
    InitIfPresent<RewardsManager>();
    dataLoaded = true;
}

void GameDataManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveProgress();
    }
}

void GameDataManager::SaveProgress() const {
    // Before the load the managers hold nothing, and saving would erase the player's progress.
    if (!dataLoaded) {
        return;
    }
    // The full write gathers the wallet, the chests and the missions from their owners.
    PlayerPrefsManager::SaveToPlayerPrefs();
}
