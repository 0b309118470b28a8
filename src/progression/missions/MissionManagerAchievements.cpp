/*
 * Keeps a progress count and a current tier for each achievement, in two vectors indexed by the
 * enum value. Both must be filled before the other methods index them, so AddObjectiveProgress
 * calls Init first when nothing is loaded. Progress grows through AddObjectiveProgress or is
 * replaced by UpdateAchievements; a claim leaves it alone and only moves the tier. NextGoal turns
 * the tier into the goal that progress is measured against, and yields nothing once the tiers are
 * used up.
 */
#include "progression/missions/MissionManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/RewardReport.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

#include <algorithm>

namespace {

using Key = PlayerPrefIntsWithStringKeys;

// Tiers count from zero, so the first one ends in "_0". The completion event and the claim event
// both take their id from here, which keeps them matched.
std::string TierId(Achievements achievement, int tier) {
    return fmt::format("achievement_{}_{}", achievement, tier);
}

// The tier must be a valid index into the goals, so ClaimAchievement calls this before it advances
// the tier.
std::string TierName(Achievements achievement, int tier) {
    const auto& row = AchievementsStats::statsById[achievement];
    return ReplaceAll(MissionManager::GoalText(row.description, At(row.goals, tier)), " ", "");
}

}  // namespace

void MissionManager::LoadAchievements() {
    // Clearing first lets a second load replace the values instead of appending another set. The
    // position in each vector stands for the enum value, and SaveAchievements casts it back to
    // find the name.
    achievementsProgress.clear();
    achievementsCurrentUpgrade.clear();
    for (const Achievements achievement : EnumValues<Achievements>()) {
        const std::string_view name = EnumName(achievement);
        achievementsProgress.push_back(PlayerPrefsManager::GetInt(Key::AchievementsProgress, name));
        // A tier past the last means that all are claimed, and a damaged save may hold one below the first.
        achievementsCurrentUpgrade.push_back(
            std::max(PlayerPrefsManager::GetInt(Key::AchievementsCurrentUnlocked, name), 0));
    }
}

void MissionManager::SaveAchievements() const {
    for (int index = 0; index < Count(achievementsProgress); ++index) {
        const std::string_view name = EnumName(static_cast<Achievements>(index));
        PlayerPrefsManager::SetInt(Key::AchievementsProgress, name, achievementsProgress[index]);
        PlayerPrefsManager::SetInt(Key::AchievementsCurrentUnlocked, name, achievementsCurrentUpgrade[index]);
    }
}

void MissionManager::UpdateAchievements() {
    // The map loads after the missions, and asks for this recount again when it has.
    if (EnvironmentManager::instance && EnvironmentManager::instance->isInitialized) {
        RecountAchievement(Achievements::ReachMultiplier,
                           TruncateToInt(EnvironmentManager::instance->environmentScore));
    }
    // Level 1 counts as no upgrade: characters at levels 1, 3 and 4 give 0 + 2 + 3 = 5.
    int perkUpgrades = 0;
    for (const CharacterType character : EnumValues<CharacterType>()) {
        perkUpgrades += CharacterLevel::GetLevel(character) - 1;
    }
    RecountAchievement(Achievements::UpgradePerks, perkUpgrades);
    RecountAchievement(Achievements::UpgradeCostumes, Global::itemSettings->GetCostumesTotalLevel());
}

// Replaces the count instead of adding to it, so repeating a recount gives the same result. It
// neither announces the achievement nor reports it to the publishing service.
void MissionManager::RecountAchievement(Achievements achievement, int progress) {
    At(achievementsProgress, achievement) = progress;
    PlayerPrefsManager::SetInt(Key::AchievementsProgress, EnumName(achievement), progress);
}

// With three goals, tiers 0 to 2 yield a goal, and tier 3, reached by claiming the last one,
// yields none. Callers must test the result before they use it.
std::optional<int> MissionManager::NextGoal(Achievements achievement) const {
    const std::vector<int>& goals = AchievementsStats::statsById[achievement].goals;
    const int tier = At(achievementsCurrentUpgrade, achievement);
    return tier >= 0 && tier < Count(goals) ? std::optional(goals[tier]) : std::nullopt;
}

void MissionManager::AddObjectiveProgress(Achievements achievement, int progressToAdd, PanelID currentPanel,
                                          bool overrideValue) {
    if (!loaded) {
        Init();
    }
    // After the last tier is claimed there is no goal, so progress is no longer counted or
    // reported.
    const std::optional<int> goal = NextGoal(achievement);
    if (!goal) {
        return;
    }
    int& progress = At(achievementsProgress, achievement);
    // The sum is taken in double because adding two large ints could overflow, which is undefined
    // behaviour.
    progress = overrideValue ? progressToAdd : TruncateToInt(static_cast<double>(progress) + progressToAdd);
    PlayerPrefsManager::MarkChanged();

    const std::vector<int>& goals = AchievementsStats::statsById[achievement].goals;
    // Finds the first goal that is not below the progress, which needs goals in ascending order.
    // With goals 10, 50 and 100, a progress of 50 gives tier 1, 51 gives tier 2, and 120 gives 3,
    // one past the last. This follows progress alone, so it can be ahead of the tier still waiting
    // to be claimed.
    const auto tierUnderWay = std::lower_bound(goals.begin(), goals.end(), progress) - goals.begin();
    PublishingServicesController::instance->ReportAchievementProgress(achievement, static_cast<int>(tierUnderWay),
                                                                      progress);
    if (progress == *goal) {
        AnnounceAchievement(achievement, currentPanel);
    }
}

void MissionManager::AnnounceAchievement(Achievements achievement, PanelID currentPanel) const {
    const int tier = At(achievementsCurrentUpgrade, achievement);
    const auto& row = AchievementsStats::statsById[achievement];
    auto popup = PopupInfo::Message(LocIDs::Achievement_Get_Title, row.description, PopupIDs::AchievementNotifier);
    popup.messageSubstrings = {std::to_string(At(row.goals, tier))};
    PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));

    // The lookup may find no panel, and the event then carries an empty object name.
    const Ref<Panel> panel = PanelManager::Instance->GetPanel(currentPanel);
    AnalyticsManager::SendAchievemntEvent(TierId(achievement, tier), TierName(achievement, tier),
                                          AnalyticsManager::AchievementType::achievementCompletion,
                                          EnumName(currentPanel), panel ? panel->Owner()->name : "",
                                          RewardReport("Achievement Complete"));
}

void MissionManager::ClaimAchievement(Achievements achievement) {
    // A reference into the vector, so the increment at the end changes the stored tier. The
    // reward, id and name must be read before that, while it still points at the tier being
    // claimed.
    int& tier = At(achievementsCurrentUpgrade, achievement);
    const CurrencyAndCost reward = At(AchievementsStats::statsById[achievement].reward, tier);

    const std::string id = TierId(achievement, tier);
    AnalyticsManager::SendAchievemntEvent(
        id, TierName(achievement, tier), AnalyticsManager::AchievementType::achievementRewardClaim,
        EnumName(PanelID::Achievements), "Achievement Screen",
        RewardReport("Achievement Claim",
                     {AnalyticsManager::CreateItemData(1, AnalyticsManager::ConvertToCamelCase(id), "achievement")},
                     {AnalyticsManager::CreateVirtualCurrencyData(AnalyticsManager::VirtualCurrencyType::PREMIUM_GRIND,
                                                                  reward.currencyType, reward.cost)}));

    // Every reward is a balance, whose payment marks the claim's change as well.
    Inventory::AddCurrency(reward.currencyType, reward.cost);
    // Progress is kept, so with goals 10 and 20 and a progress of 25, the second tier can be
    // claimed right after the first.
    ++tier;
}

bool MissionManager::AchievementClaimable() const {
    return std::any_of(EnumValues<Achievements>().begin(), EnumValues<Achievements>().end(),
                       [this](Achievements which) {
                           const std::optional<int> goal = NextGoal(which);
                           // At or above the goal, since progress keeps growing while a reached
                           // tier waits for its claim.
                           return goal && At(achievementsProgress, which) >= *goal;
                       });
}
