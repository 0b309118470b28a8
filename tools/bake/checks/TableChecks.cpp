/*
 * Holds the game's data tables and its translated texts to rules that their readers do not state.
 * CheckDataTables puts the bundle "other" in place, runs the check or Init of one table after
 * another, and turns the warnings logged meanwhile into errors. CheckTexts compares the lines of
 * the text table with the LocIDs enum, then each translation with the English. Most rules go
 * through Require, which logs a complaint and carries on, so one run can report many mistakes.
 */
#include <regex>

#include "bake/Baker.h"
#include "bake/OpenedBundle.h"
#include "engine/Engine.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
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
#include "services/publishing/AchievementNames.h"
#include "services/publishing/AppInfo.h"

// Every table is read by the game's own reader, and then held to what the game assumes of it.

namespace {

// CheckVariables reads each of these as a float. A variable that the game starts to depend on
// belongs here too, or its absence goes unnoticed by this check.
constexpr std::string_view requiredVariables[] = {"BaseRunSpeed",
                                                  "JumpAttackSpeed",
                                                  "SpeedChangeLerpSpeed",
                                                  "NodeSpeedChangeMultiplier",
                                                  "SlidingSpeed",
                                                  "MountedSpeedMultiplier",
                                                  "StampedeRunSpeed",
                                                  "DifficultySpeedLerpDuration",
                                                  "DifficultyTimerMax",
                                                  "ScoreMultiplierPerComboPoint",
                                                  "TimeForKill",
                                                  "ObjectiveOkitWeighting",
                                                  "BerriesToSkipMinuteChallengeWait",
                                                  "MissionsForChest",
                                                  "HoursToOpenChest",
                                                  "HoursForFreeChest",
                                                  "ChestStorageSize",
                                                  "CostToBuyChest",
                                                  "CostToSkipChest",
                                                  "CostForLegendary",
                                                  "CostToSkipMission",
                                                  "BerrysToCoins",
                                                  "CostToUnlockCity",
                                                  "CostToUnlockDesert",
                                                  "CostToUnlockSnow",
                                                  "CostForRespawn",
                                                  "MaxReviveBerryCost"};

// Returns even when the rule is broken, so the code after a call must cope with that. The
// arguments are evaluated whether or not the rule holds, and must therefore be valid in both
// cases.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) {
        Log::Error(fmt::vformat(complaint, fmt::make_format_args(args...)));
    }
}

void CheckVariables() {
    Variables::Init();
    // The values are dropped, since reading them is the whole test.
    for (const std::string_view name : requiredVariables) {
        Variables::GetFloat(name);
    }
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        for (const MinigameType mode : EnumValues<MinigameType>()) {
            // Each pair of difficulty and mode has a variable of its own, whose name is built from
            // the difficulty's number and the mode's name. A new value in either enum thus needs
            // new rows in the table.
            Variables::GetFloat(fmt::format("DifficultySpeed{}{}", ToInt(difficulty), mode));
        }
    }
    Require(Variables::GetInt("MissionsForChest") > 0, "MissionsForChest must be above 0");
}

void CheckLevelsAndChallenges() {
    LevelsCSV::Init();
    Require(LevelsCSV::GetLevelInfo(0).has_value(), "Level_Data has no row for the endless run");
    // Levels are numbered from 0 without gaps, as the loop ends at the first index that has no
    // row. If row 0 is missing it does not run at all, and the complaint above is the only one.
    for (int i = 0; const std::optional<LevelInfo> level = LevelsCSV::GetLevelInfo(i); ++i) {
        Require(level->enviromentName == Global::sceneNameGame, "level {} must be played in {}", i,
                Global::sceneNameGame);
    }
    ChallengesStats::Init();
    for (const ChallengesStat& challenge : ChallengesStats::stats) {
        // PathKitSet is used as an index into the levels, which is why LevelsCSV is read before
        // the challenges.
        Require(LevelsCSV::GetLevelInfo(challenge.PathKitSet).has_value(), "challenge {} has no level",
                challenge.PathKitSet);
        Require(Contains(DailyObjectivesStats::allAreas, challenge.Environment),
                "challenge {} must be in one of the four main areas", challenge.PathKitSet);
    }
}

void CheckObjectives() {
    ScoreValuesStats::Init();
    for (const ScoreTypes type : EnumValues<ScoreTypes>()) {
        Require(ScoreValuesStats::statsById.Find(type), "ScoreValues has no row for {}", type);
    }
    ObjectiveTypesStats::Init();
    for (const MileStone type : EnumValues<MileStone>()) {
        // More goals than difficulties are fine, but with fewer some difficulty would have none.
        Require(Count(ObjectiveTypesStats::statsById[type].Goals) >= EnumCount<Difficulty>(),
                "objective {} needs a goal for each difficulty", type);
    }
    DailyObjectivesStats::Init();
    DailyObjectivesStats::GetRandom(0, 0);  // A new player must be able to draw one.
}

void CheckAchievements() {
    AchievementsStats::Init();
    for (const Achievements type : EnumValues<Achievements>()) {
        // Rows are found by the enum's number, not by a search, so they must stand in the order of
        // the enum. The next line catches a row that has moved.
        const AchievementsStats::AchievementsStat& row = At(AchievementsStats::stats, type);
        Require(row.objective == type, "achievement {} is out of order", row.objective);
        Require(row.reward.size() == row.goals.size(), "achievement {} needs a reward for each goal", type);
        // Each goal is a tier with an ID of its own. Goals of 10, 50 and 100 make tiers 0, 1 and
        // 2, which need three rewards and three IDs that AchievementName knows.
        for (int tier = 0; tier < Count(row.goals); ++tier) {
            const std::string id = AchievementsStats::GetAchievementID(type, tier);
            Require(row.goals[tier] > 0, "achievement {} has a goal of 0", type);
            Require(AchievementName(id).has_value(), "game services know no achievement {}", id);
        }
    }
}

void CheckStore() {
    const auto requireKey = [](const std::string& key) {
        // A key passes only if ItemKey hands it back unchanged. Store items and value packs are
        // both held to this.
        Require(AppInfo::ItemKey(key) == key, "the item key {} must hold no '.' or '_'", key);
    };
    StoreStats::Init();
    Require(!StoreStats::stats.empty(), "Store needs a row");
    for (const StoreStats::StoreStat& row : StoreStats::stats) {
        requireKey(row.ItemID);
    }
    ValuePacksStats::Init();
    Require(ValuePacksStats::statsById.Find(ValuePacksStats::starterPackId), "ValuePacks has no starter pack");
    for (const ValuePacksStats::ValuePacksStat& pack : ValuePacksStats::stats) {
        requireKey(pack.ItemId);
        Require(pack.RewardTypes.size() == pack.RewardAmounts.size(), "pack {} needs an amount for each reward",
                pack.ItemId);
    }
}

void CheckDataTables() {
    // This has to come before the checks, which take no bundle and read their tables through the
    // game's shared state.
    OTAManager::UpdateBundleInDictionary(OpenedBundle("other"), OTAManager::BundleTypes::other);
    // The game would carry on past a cell that it warns about, but such a cell is a mistake all the same.
    std::vector<std::string> warnings;
    // The address of the list serves as the subscriber's key. As the callback refers to the list,
    // it has to be unsubscribed before the list goes away. The text arrives as a view and is
    // stored as a string, so that it can be logged later.
    Log::Written().Subscribe(&warnings, [&](LogKind kind, std::string_view text) {
        if (kind == LogKind::Warning) {
            warnings.emplace_back(text);
        }
    });
    // Each check gets a Guarded call to itself, so that they are kept apart. The last three tables
    // have no further rules here: reading them without an error or a warning is enough.
    for (const CheckFunction check :
         {CheckVariables, CheckLevelsAndChallenges, CheckObjectives, CheckAchievements, CheckStore,
          EnvironmentDataStats::Init, UpdateInfoStats::Init, CharacterLevel::Init}) {
        Guarded(check);
    }
    Guarded([] { RewardsManager().LoadRewards(); });
    Log::Written().Unsubscribe(&warnings);
    for (const std::string& warning : warnings) {
        Log::Error(warning);
    }
}

/// The "[0]" markers and the markup tags of a text. They are sorted, as a translation may put them in another order.
std::vector<std::string> MarkersOf(const std::string& text) {
    // Matches a number in square brackets, or anything between angle brackets. "Take [1] of [0]"
    // gives [0] and [1]; a marker used twice is listed twice, so a translation must repeat it as
    // often as the English does. The pattern is static because it is costly to build and needed
    // for every text.
    static const std::regex marker(R"(\[\d+\]|<[^>]+>)");
    std::vector<std::string> markers(std::sregex_token_iterator(text.begin(), text.end(), marker), {});
    std::ranges::sort(markers);
    return markers;
}

void CheckTranslations(LocIDs id, const LocManager::LanguageStrings& cells) {
    const std::vector<std::string> english = MarkersOf(At(cells, LocLanguages::English));
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        const std::string& text = At(cells, language);
        // True for an empty text and for one made of spaces alone. English takes part in the loop
        // as well, so that a missing English text is reported too.
        if (text.find_first_not_of(' ') == std::string::npos) {
            Log::Error("{} has no {} text", id, language);
        } else {
            Require(MarkersOf(text) == english, "the {} text of {} must have the placeholders of the English: {}",
                    language, id, english.empty() ? "none" : Join(english, " "));
        }
    }
}

void CheckTexts() {
    const std::string& table = Resources::Load<TextAsset>(LocManager::locFileName)->text;
    const std::vector<LocManager::LanguageStrings> texts = LocManager::Parse(table);
    const std::vector<std::string> lines = SplitNonEmpty(table, "\r\n");
    // The IDs count from 1, with None as 0, so the number of the last ID must equal the number of
    // lines. With 900 texts, the last ID is 900. Empty lines are left out of the count.
    Require(Count(lines) == ToInt(EnumValues<LocIDs>().back()), "the table and LocIDs.h end at different lines");
    for (const LocIDs id : EnumValues<LocIDs>()) {
        if (id == LocIDs::None) {
            continue;
        }
        const std::string key = Split(At(lines, ToInt(id) - 1), "\t").front();
        if (key != EnumName(id)) {
            // Throws instead of logging, because one line too many or too few shifts all that
            // follow, and each of them would be reported in turn.
            throw Error("line {} is {}, where LocIDs.h has {}", ToInt(id), key, id);
        }
        // The same index serves the raw lines and the parsed texts, so Parse has to yield one
        // entry for each line that is not empty.
        CheckTranslations(id, At(texts, ToInt(id) - 1));
    }
}

}  // namespace

REGISTER_CHECK("data tables", CheckDataTables);
REGISTER_CHECK("Loc_Strings", CheckTexts);
