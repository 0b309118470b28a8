/*
 * Gives one input to the reader of each data table in turn. For every table a small bundle is
 * built with the input as its text and registered in place of the one before, and then the reader
 * is called as the game would call it. A refusal by one reader does not keep the input from the
 * next.
 */
#include "engine/Engine.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/DailyObjectivesStats.h"
#include "foundation/data/EnvironmentDataStats.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/data/ScoreValuesStats.h"
#include "foundation/data/StoreStats.h"
#include "foundation/data/UpdateInfoStats.h"
#include "foundation/data/ValuePacksStats.h"
#include "foundation/data/Variables.h"
#include "foundation/localisation/LocManager.h"
#include "progression/economy/RewardsManager.h"
#include "progression/items/CharacterLevel.h"

/// The bytes stand in for every table at once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(bytes, bytes + size);
    // Each key is also the name of the asset in the bundle, so it has to match the name its reader
    // asks for. The localisation parser takes the text directly instead. The map is sorted, so the
    // tables are read in the same order for every input.
    const std::map<std::string, std::function<void()>> readers = {
        {"Achievements", AchievementsStats::Init},
        {"Challenges", ChallengesStats::Init},
        {"DailyObjectives", DailyObjectivesStats::Init},
        {"EnvironmentData", EnvironmentDataStats::Init},
        {"Level_Data", LevelsCSV::Init},
        {"LevelupStats", CharacterLevel::Init},
        {"Loc_Strings", [&] { LocManager::Parse(text); }},
        {"ObjectiveTypes", ObjectiveTypesStats::Init},
        {"Rewards", [] { RewardsManager().LoadRewards(); }},
        {"ScoreValues", ScoreValuesStats::Init},
        {"Store", StoreStats::Init},
        {"UpdateInfo", UpdateInfoStats::Init},
        {"ValuePacks", ValuePacksStats::Init},
        {"Variables", Variables::Init},
    };
    for (const auto& [name, read] : readers) {
        const Ref<Bundle> bundle = Bundle::FromDocuments("other", {{"TextAsset", name, Value::Map{{"text", text}}}});
        OTAManager::UpdateBundleInDictionary(bundle, OTAManager::BundleTypes::other);
        try {
            read();
        } catch (const Error&) {  // Refusing is right; only a crash or another kind of error is a finding.
        }
    }
    return 0;
}
