/*
 * Tracks how far the player has come through a row of numbered environments, each made of pieces
 * that are built up step by step. Init builds the pieces from the static table, lays the saved
 * step counts over them, mends the reached environment and then applies the current one. From
 * there Upgrade and UnlockNextEnvironment change the state in memory and write it to the player
 * prefs, where the next Init reads it back. The score multiplier sent to analytics is derived from
 * the completed steps and is not stored itself.
 */
#include "progression/environments/EnvironmentManager.h"

#include "engine/Engine.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/EnvironmentDataStats.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuLogic.h"
#include "frontend/menu/UIMenuScreen.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/RewardReport.h"
#include "progression/StoredValues.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterItem.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"

#include <limits>

namespace {

using BundleTypes = OTAManager::BundleTypes;

// Environment numbers start at 1 and area values one lower, so environment 1 is the area with
// value 0.
KitArea AreaOf(int environment) {
    return static_cast<KitArea>(environment - 1);
}

// Pieces with 2, 0 and 3 completed steps give "2,0,3". LoadProgress matches the numbers to pieces
// by position alone, so changing the order of an area's rows in the table would hand saved
// progress to the wrong pieces.
std::string StepsAsText(const std::vector<UpgradeGroup>& pieces) {
    std::vector<int> steps;
    for (const UpgradeGroup& piece : pieces) {
        steps.push_back(piece.upgradesCompleted);
    }
    return Join(steps, ",");
}

void PlayAmbience(int environment) {
    // The alternate areas sound like the areas they vary.
    constexpr std::string_view ambiences[] = {"Amb_Jungle", "Amb_City", "Amb_Desert", "Amb_Snow"};
    // A number outside the known areas leaves the ambience that is playing untouched.
    if (environment >= 1 && environment <= EnumCount<KitArea>()) {
        Audio::StopCategory("SFX_Amb");
        // The four names repeat: environment 6 gives (6 - 1) % 4 = 1, the city ambience, just as
        // environment 2 does.
        Audio::Play(ambiences[(environment - 1) % Count(ambiences)]);
    }
}

void MarkZennaSeen() {
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::HasSeenZenna) == 0) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenZenna, 1);
    }
}

}  // namespace

void EnvironmentManager::Describe(Schema<EnvironmentManager>& schema) {
    schema.Field("numberOfEnvironments", &EnvironmentManager::numberOfEnvironments)
        .Field("finalEnvironment", &EnvironmentManager::finalEnvironment);
}
REGISTER_TYPE(EnvironmentManager);

void EnvironmentManager::OnCreate() {
    // Only the component that claims the instance keeps its object across scenes.
    if (ClaimInstance(instance)) {
        Owner()->KeepAcrossScenes();
    }
}

void EnvironmentManager::OnDisable() {
    // Before Init there is nothing to save, and SaveValues would reach GetUpgradeGroups, which
    // runs Init while the map is empty.
    if (isInitialized) {
        Log::Info("Saved environment upgrade values");
        SaveValues(false);
    }
}

// The four areas from Jungle to Snow have a bundle each, found by offset, so both enums must list
// them in the same order. For any other area the answer depends on whether the menu exists at that
// moment.
BundleTypes EnvironmentManager::AreaToBundleType(KitArea area) {
    if (area >= KitArea::Jungle && area <= KitArea::Snow) {
        return static_cast<BundleTypes>(ToInt(BundleTypes::jungle) + ToInt(area));
    }
    return MenuLogic::instance ? BundleTypes::menu : BundleTypes::gameplay;
}

// Undoes AreaToBundleType for the area bundles only. The menu and gameplay bundles come back as
// Jungle, whatever area they were chosen for.
KitArea EnvironmentManager::BundleTypeToArea(BundleTypes bundle) {
    return OTAManager::IsAreaBundle(bundle) ? static_cast<KitArea>(ToInt(bundle) - ToInt(BundleTypes::jungle))
                                            : KitArea::Jungle;
}

BundleTypes EnvironmentManager::GetEnvironmentBundle() const {
    return AreaToBundleType(AreaOf(currentEnvironment));
}

void EnvironmentManager::Init() {
    // Has to come first: GetUpgradeGroups calls Init whenever `upgrades` is empty, so the later
    // steps rely on the map being filled.
    BuildPieces();
    // A damaged or edited save may hold any number here, and only the areas with a map can be reached.
    int lastArea = 1;
    // Finds the highest environment that has pieces. If only 1 to 4 have some, a saved value of 9
    // is cut to 4.
    for (int environment = 1; environment <= numberOfEnvironments; ++environment) {
        lastArea = upgrades[AreaOf(environment)].empty() ? lastArea : environment;
    }
    environmentReached = Clamp(PlayerPrefsManager::GetInt(PlayerPrefInts::LevelReached, 1), 1, lastArea);
    // Clamped against the reached environment, which is why that one is read first.
    currentEnvironment = Clamp(PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentLevel, 1), 1, environmentReached);
    LoadProgress();
    // Needs the step counts that LoadProgress has just restored.
    RepairEnvironmentReached();
    AnalyticsManager::scoreMultiplier = TruncateToInt(environmentScore);
    ChangeEnvironment(currentEnvironment);
    // Set after ChangeEnvironment, so that the first change does not notify the preview area. From
    // here on OnDisable saves.
    isInitialized = true;

    if (MissionManager::instance && MissionManager::instance->loaded) {
        MissionManager::instance->UpdateAchievements();
    }
}

void EnvironmentManager::BuildPieces() {
    EnvironmentDataStats::Init();
    upgrades.clear();
    numberOfUpgrades = 0;
    // Every environment gets an entry even when the table has no rows for it, so a lookup finds an
    // empty list instead of throwing.
    for (int environment = 1; environment <= numberOfEnvironments; ++environment) {
        upgrades.try_emplace(AreaOf(environment));
    }
    for (int index = 0; index < Count(EnvironmentDataStats::stats); ++index) {
        const auto& row = EnvironmentDataStats::stats[index];
        const std::optional<KitArea> area = ParseEnum<KitArea>(row.EnvironmentName);
        // A row fails here if its name is no area at all, or if its area lies beyond
        // numberOfEnvironments.
        if (!area || !upgrades.contains(*area)) {
            throw Error("The map piece {} is in the unknown area {}", row.TierName, row.EnvironmentName);
        }
        upgrades[*area].emplace_back(*area, row.TierName, row.NumberOfUpgrades, row.Type, row.Cost, index);
        numberOfUpgrades += row.NumberOfUpgrades;
    }
}

void EnvironmentManager::LoadProgress() {
    // Counted afresh on each load: twelve completed steps over all areas give a score of 13.
    environmentScore = 1;
    for (auto& [area, pieces] : upgrades) {
        // With nothing saved, the default is the text of the freshly built pieces, so every count
        // reads back as 0. The loop below takes one number for each piece.
        const std::vector<int> steps = ParseIntList(
            PlayerPrefsManager::GetString(PlayerPrefsManager::AreaToStringUpgrades(area), StepsAsText(pieces)),
            Count(pieces));
        for (size_t i = 0; i < pieces.size(); ++i) {
            // A saved 7 for a piece of five steps counts as 5, which keeps the score and
            // AreaProgress within their ranges.
            pieces[i].SetCurrentUpgrade(Clamp(steps[i], 0, pieces[i].numberOfUpgrades));
            environmentScore += static_cast<float>(pieces[i].upgradesCompleted);
        }
    }
}

// Raises the reached environment when a later one is already fully built. With 2 reached and
// environment 3 complete, 3 is stored as reached and 2 as the last unlocked character. Areas
// without pieces are passed over, because their progress compares false with 1.
void EnvironmentManager::RepairEnvironmentReached() {
    for (int environment = currentEnvironment; environment <= numberOfEnvironments; ++environment) {
        if (environmentReached < environment && AreaProgress(AreaOf(environment)) >= 1) {
            environmentReached = environment;
            PlayerPrefsManager::SetInt(PlayerPrefInts::LevelReached, environment);
            PlayerPrefsManager::SetInt(PlayerPrefInts::CharactersUnlocked, environment - 1);
        }
    }
}

// May be called before Init, which it then runs itself. The reference points into `upgrades` and
// is good until BuildPieces clears that map.
std::vector<UpgradeGroup>& EnvironmentManager::GetUpgradeGroups(KitArea area) {
    if (upgrades.empty()) {
        Init();
    }
    const auto found = upgrades.find(area);
    if (found == upgrades.end()) {
        throw Error("The map has no area {}", area);
    }
    return found->second;
}

// The tier is the piece's position within its own area, not its index in the whole table.
UpgradeGroup& EnvironmentManager::GetUpgradeGroup(KitArea area, int tier) {
    return At(GetUpgradeGroups(area), tier);
}

float EnvironmentManager::AreaProgress(KitArea area) {
    int steps = 0;
    for (const UpgradeGroup& piece : GetUpgradeGroups(area)) {
        steps += piece.numberOfUpgrades;
    }
    // Both counts are converted before dividing, so 15 of 20 steps give 0.75 rather than 0. A
    // finished area gives exactly 1, which SaveValues compares against.
    return steps == 0 ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(GetAreaUpgradeTotal(area)) / static_cast<float>(steps);
}

int EnvironmentManager::GetAreaUpgradeTotal(KitArea area) {
    int completed = 0;
    for (const UpgradeGroup& piece : GetUpgradeGroups(area)) {
        completed += piece.upgradesCompleted;
    }
    return completed;
}

void EnvironmentManager::Upgrade(KitArea area, int tier) {
    Breadcrumb(fmt::format("Upgrading {} {}", area, tier));
    GetUpgradeGroup(area, tier).Upgrade();
    Breadcrumb("Character Preview Area Upgrading Environment");
    if (CharacterPreviewArea::instance) {
        CharacterPreviewArea::instance->UpgradeEnvironment(tier);
    }
    // The score is one more than the completed steps, so adding 1 keeps it right without a
    // recount.
    environmentScore += 1;

    Breadcrumb("Saving Single Environment vlaue to player prefs");
    SaveSingleEnvironmentValue(area);

    const int multiplier = TruncateToInt(environmentScore);
    // Updated before the level-up event goes out, so the multiplier already includes this step.
    AnalyticsManager::scoreMultiplier = multiplier;
    Breadcrumb("Attempting to send level up event");
    AnalyticsManager::SendLevelUpEvent(AnalyticsManager::LevelUpType::environmentLevelUp);
    Breadcrumb("Adding progress to objectives");
    MissionManager::instance->AddObjectiveProgress(Achievements::ReachMultiplier, multiplier, PanelID::Achievements,
                                                   true);
    // Comes last because it looks at the finished state: if this step completed the reached area
    // while the map is open, this call grants the costumes and stores the next environment.
    SaveValues(false);
}

bool EnvironmentManager::UpgradeAvailable() {
    // The first test looks at the environment reached, not the one shown. Once the final number is
    // reached, the answer is no even while an earlier environment is current.
    return environmentReached < ToInt(finalEnvironment) && UpgradeAvailable(AreaOf(currentEnvironment));
}

bool EnvironmentManager::UpgradeAvailable(KitArea area) {
    for (const UpgradeGroup& piece : GetUpgradeGroups(area)) {
        // The MaxedOut test matters because a finished piece reports a price of 0 coins and would
        // otherwise pass as affordable.
        if (!piece.MaxedOut() && Inventory::HasEnoughCurrency(piece.GetCurrentType(), piece.GetCurrentCost())) {
            return true;
        }
    }
    return false;
}

bool EnvironmentManager::CanUnlockNextEnvironment() const {
    // The lower of the two limits decides. With limits of 4 and 6, a player at 3 may go on and a
    // player at 4 may not.
    return environmentReached < ToInt(Global::progressLock) && environmentReached < ToInt(finalEnvironment);
}

bool EnvironmentManager::UnlockNextEnvironment(bool /*bought*/) {
    if (!CanUnlockNextEnvironment()) {
        return false;
    }
    // Read before the increment: with environment 2 reached, the character with value 2 is freed
    // and environment 3 opens. StoreReached keeps the same relation.
    const auto freed = static_cast<CharacterType>(environmentReached);
    currentEnvironment = ++environmentReached;
    // The bundle is worked out from currentEnvironment, so this must follow the line that raises
    // it.
    LoadManager::environmentToLoad = GetEnvironmentBundle();

    MarkZennaSeen();
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentLevel, currentEnvironment);
    PlayerPrefsManager::SetInt(PlayerPrefInts::LevelReached, environmentReached);
    const Ref<CharacterPreviewArea> stage = CharacterPreviewArea::instance;
    // There may be more environments than characters; past the last character the stored value
    // stays as it was.
    if (ToInt(freed) < characterCount) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::CharactersUnlocked, ToInt(freed), true);
        if (stage) {
            stage->OnSelectedCharacterChanged(freed, false, false);
        }
    }
    if (stage) {
        stage->OnUnlockNextEnvironment();
    }

    AnalyticsManager::SendAchievemntEvent("character_unlock", "Character Unlock",
                                          AnalyticsManager::AchievementType::charactersUnlocked, "map_screen", "Map",
                                          RewardReport(fmt::format("unlock_character_{}", freed)));
    AnalyticsManager::SendLevelUpEvent(AnalyticsManager::LevelUpType::userLevelUp);
    return true;
}

void EnvironmentManager::UnlockCostumes() const {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        for (const CharacterItem& costume : Global::itemSettings->GetItemSet(character)) {
            // Both prices must be 0. The area field defaults to Jungle, so without this test a
            // priced costume that leaves it unset would be given away there.
            const bool earned = costume.coinCost == 0 && costume.premiumCost == 0 &&
                                costume.unlockedByFinishing == AreaOf(environmentReached);
            // Keeps an ID from being added twice, since SaveValues can come here many times for
            // the same finished area.
            if (earned && !PlayerPrefsManager::CostumeIsOwned(costume.itemID, character)) {
                PlayerPrefsManager::AddCostumeToPrefs(costume.itemID, character);
            }
        }
    }
}

void EnvironmentManager::ChangeEnvironment(int newEnvironment, bool /*unloadLastEnv*/, bool /*firstLaunch*/,
                                           const std::function<void()>& onComplete,
                                           const std::function<void()>& handleUI) {
    currentEnvironment = newEnvironment;
    // An environment that is not reached yet can be shown, but it is not stored as the current
    // one.
    if (currentEnvironment <= environmentReached) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentLevel, currentEnvironment);
    }
    LoadManager::environmentToLoad = GetEnvironmentBundle();
    if (CharacterPreviewArea::instance && isInitialized) {
        CharacterPreviewArea::instance->OnEnvironmentChanged(AreaOf(currentEnvironment));
    }
    // Both callbacks run before this method returns, handleUI ahead of the ambience and onComplete
    // at the very end. Empty ones are skipped.
    if (handleUI) {
        handleUI();
    }
    PlayAmbience(newEnvironment);
    if (onComplete) {
        onComplete();
    }
}

bool EnvironmentManager::CheckForUnlockableUpdateEnvironment() const {
    return PlayerPrefsManager::GetInt(PlayerPrefInts::UnlockEnvironmentOnUpdate) == 1;
}

// Writes the text that LoadProgress reads, under the same key.
void EnvironmentManager::CacheUpgrades(KitArea area) {
    PlayerPrefsManager::SetString(PlayerPrefsManager::AreaToStringUpgrades(area), StepsAsText(GetUpgradeGroups(area)));
}

void EnvironmentManager::SaveSingleEnvironmentValue(KitArea area) {
    CacheUpgrades(area);
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentLevel, currentEnvironment, true);
}

void EnvironmentManager::SaveValues(bool bought) {
    for (int environment = 1; environment <= numberOfEnvironments; ++environment) {
        CacheUpgrades(AreaOf(environment));
    }
    // A player who was looking at an environment beyond the reached one is moved back, in memory
    // as well.
    currentEnvironment = std::min(currentEnvironment, environmentReached);
    // Tests the stored value, which can be one ahead of environmentReached after an area was
    // finished below. At the lock, only the step counts above are still saved.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::LevelReached) >= ToInt(Global::progressLock)) {
        return;
    }

    const Ref<UIMapScreen> map = UIMapScreen::instance;
    if (map && map->Owner()->ActiveInScene()) {
        // What finishing an area earns is stored ahead of the long unlock sequence, which may never be seen to its end.
        if (map->currentArea() == AreaOf(environmentReached) && AreaProgress(map->currentArea()) == 1) {
            UnlockCostumes();
            // Only the prefs move on; environmentReached waits for UnlockNextEnvironment. With 2
            // reached, 3 is stored here, the same value that method writes later, so repeated
            // saves change nothing.
            StoreReached(environmentReached + 1);
        }
    } else if (UIMenuScreen::OfThisMenu() && bought) {
        // Away from the map, a purchase in the menu stores the environment reached as it is, not
        // the next one.
        StoreReached(environmentReached);
    }
}

// Leaves the members alone, as `reached` may be ahead of environmentReached. The last unlocked
// character is always one below it: reaching 3 stores 2.
void EnvironmentManager::StoreReached(int reached) const {
    MarkZennaSeen();
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentLevel, currentEnvironment);
    PlayerPrefsManager::SetInt(PlayerPrefInts::LevelReached, reached);
    PlayerPrefsManager::SetInt(PlayerPrefInts::CharactersUnlocked, reached - 1, true);
}

void EnvironmentManager::Print() const {
    for (const auto& [area, pieces] : upgrades) {
        Log::Error("Area: {}", area);
        for (const UpgradeGroup& piece : pieces) {
            for (const CurrencyAndCost& step : piece.upgrades) {
                Log::Error("Cost: {}", step.cost);
                Log::Error("Type: {}", step.currencyType);
            }
        }
    }
}
