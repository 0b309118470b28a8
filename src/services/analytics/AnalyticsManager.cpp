/*
 * Gathers the counters and settings of the running game into analytics records and hands them to
 * the analytics service. The Send methods snapshot the static counters through UpdateGlobal,
 * UpdateMissionData and UpdateGlobalMissionData, leave a breadcrumb and notify; a crash event
 * skips both the snapshot and the breadcrumb. Sending clears nothing: ResetRoundVariables starts
 * the counts of a new run, so a run's events have to go out before it is called. Much of the text
 * is put into camel case on the way, while Plain keeps an enum's own spelling.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/StoreStats.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"

using namespace AnalyticsData;

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsGap(char c) {
    return c == '_' || c == ' ';
}

std::string Camel(std::string_view text) {
    return AnalyticsManager::ConvertToCamelCase(text);
}

template <NamedEnum E>
std::string Camel(E member) {
    return Camel(EnumName(member));
}

template <NamedEnum E>
std::string Plain(E member) {
    return std::string(EnumName(member));
}

// Truncates: a share of 0.996 gives 99, not 100.
int Percent(float share) {
    return TruncateToInt(share * 100);
}

// Adds up the costume's levels and divides by the sum of their maxima, so an entry with a higher
// maximum weighs more. Levels 1 and 2 with maxima 4 and 4 give 3/8, reported as 37.
int CostumeProgress(CharacterType character, int costume) {
    const std::vector<int>& levels = Global::itemSettings->GetCostumeLevels(character, costume);
    const std::vector<int> maxima = Global::itemSettings->GetCostumeLevelsMax(character, costume);
    float reached = 0, possible = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        reached += static_cast<float>(levels[i]);
        possible += static_cast<float>(At(maxima, i));
    }
    return Percent(reached / possible);
}

// Gives run for a null challenge, for a wait that was not skipped and for one skipped with another
// currency.
std::string StartType(ChallengesStat* challenge) {
    if (challenge) {
        // Comes before the tests so that they read the loaded values.
        challenge->Load();
        if (challenge->WasLastWaitSkipped && challenge->LastWaitSkippedCurrency == Currency::Berry) {
            return "berrySkip";
        }
        if (challenge->WasLastWaitSkipped && challenge->LastWaitSkippedCurrency == Currency::Ad) {
            return "rvSkip";
        }
    }
    return "run";
}

// Rounds to the nearest whole score, where the times in these records are truncated.
int PersonalBest(const ChallengesStat* challenge) {
    return challenge ? RoundToInt(challenge->BestScore) : 0;
}

/// Leaves the breadcrumb, and gives the service to notify.
AnalyticsService& Announce(std::string_view crumb) {
    Breadcrumb(crumb);
    return AnalyticsService::Instance();
}

}  // namespace

// UpdateGlobal calls this for each event that carries global data, so the first call does the work
// and later ones return at once.
void AnalyticsManager::Init() {
    if (initialised) {
        return;
    }
    if (PublishingServicesController::instance) {
        localCurrency = PublishingServicesController::LocalisedPriceType(At(StoreStats::stats, 0).ItemID);
    }
    initialised = true;
}

void AnalyticsManager::ResetRoundVariables() {
    hasSentFailedAnalytic = false;
    // Starts at 1, not 0: the start of a run counts as its first stretch of running, and
    // EnterRunning and ReturnToFrenzyRush add the later ones.
    timesInRunner = 1;
    timesInRockClimb = timesInFreeFall = timesInStampede = 0;
    timeSpentInRunner = timeSpentInRockClimb = timeSpentInFreeFall = timeSpentInStampede = runTime = 0;
    vehiclePartsShown = magnetsShown = doubleCoinsShown = shieldShown = characterPerkShown = 0;
    vehiclePartsCollected = magnetsCollected = doubleCoinsCollected = shieldCollected = characterPerkCollected = 0;
    coinBagsShown = softCurrencyShown = hardCurrencyShown = enemiesShown = 0;
    coinBagsCollected = softCurrencyCollected = hardCurrencyCollected = enemiesDefeated = 0;
    tasksCompletedThisRun = hardCurrencyRevives = rvRevives = reviveCost = 0;
}

void AnalyticsManager::AnalyticPanelUpdate(PanelID id) {
    // Moving from A to B and then to C leaves previousPanel at B and currentPanel at C. Shop and
    // transaction events report the former, UI events the latter. A repeated call with the same id
    // makes both equal.
    previousPanel = std::exchange(currentPanel, id);
}

// Keeps the newest readings in a ring and averages over the full size of the array from the first
// call on.
void AnalyticsManager::UpdateAverageFPS(int fps) {
    At(fpsSamples, fpsSamplePosition) = fps;
    fpsSamplePosition = (fpsSamplePosition + 1) % Count(fpsSamples);
    int sum = 0;
    for (const int sample : fpsSamples) {
        // A slot still at 0 counts as the current reading. After a first reading of 60, with the
        // other slots at 0, the average is 60 instead of being dragged down by the empty slots.
        sum += sample == 0 ? fps : sample;
    }
    averageFramesPerSecond = sum / Count(fpsSamples);
}

// Works in place from left to right, so each step sees the earlier letters already changed.
// HUDPanel becomes hudPanel: U and D have a capital after them and are lowered, while P by then
// has a small letter on both sides and stays. daily_run becomes dailyRun, or daily_Run when
// removeSpaces is false.
std::string AnalyticsManager::ConvertToCamelCase(std::string_view val, bool removeSpaces) {
    std::string text(val);
    for (size_t i = 0; i < text.size(); ++i) {
        // Catching the first and last characters here keeps the i - 1 and i + 1 accesses in both
        // branches in range. It also means that the last letter ends up small: PlanB becomes
        // planb.
        if (i == 0 || i + 1 == text.size() || (IsUpper(text[i]) && (IsUpper(text[i - 1]) || IsUpper(text[i + 1])))) {
            text[i] = Lower(text[i]);
        } else if (IsGap(text[i])) {
            text[i - 1] = Lower(text[i - 1]);
            text[i + 1] = Upper(text[i + 1]);
        }
    }
    if (removeSpaces) {
        // Runs after the loop, because the gaps mark where the next word's capital goes.
        std::erase_if(text, IsGap);
    }
    return text;
}

// A currency that is not listed falls to GRIND, so a new premium currency has to be added here.
AnalyticsManager::VirtualCurrencyType AnalyticsManager::ConvertCurrencyToType(Currency currency) {
    switch (currency) {
        case Currency::Berry: return VirtualCurrencyType::PREMIUM;
        case Currency::Gem:
        case Currency::DoubleToken:
        case Currency::MagnetToken:
        case Currency::ShieldToken:
        case Currency::CarToken: return VirtualCurrencyType::PREMIUM_GRIND;
        default: return VirtualCurrencyType::GRIND;
    }
}

// The arguments come type first, but the record holds the amount first.
RealCurrencyData AnalyticsManager::CreateRealCurrencyData(std::optional<std::string> type, std::optional<int> amount) {
    return {amount, std::move(type)};
}

VirtualCurrencyData AnalyticsManager::CreateVirtualCurrencyData(VirtualCurrencyType type, Currency name, int amount) {
    return {Plain(type), Camel(name), amount};
}

// Derives the type from the currency: 5 berries become PREMIUM, berry, 5.
VirtualCurrencyData AnalyticsManager::CreateVirtualCurrencyData(Currency currency, int amount) {
    return CreateVirtualCurrencyData(ConvertCurrencyToType(currency), currency, amount);
}

ItemData AnalyticsManager::CreateItemData(int itemAmount, std::string_view itemName, std::string_view itemType) {
    return {itemAmount, std::string(itemName), Camel(itemType)};
}

RewardData AnalyticsManager::CreateRewardData(std::string_view rewardName, Product product) {
    return {Camel(rewardName), std::move(product)};
}

Product AnalyticsManager::CreateProduct(std::vector<ItemData> items, RealCurrencyData realCurrency,
                                        std::vector<VirtualCurrencyData> virtualCurrencies) {
    return {std::move(items), std::move(realCurrency), std::move(virtualCurrencies)};
}

// Snapshots the player's state at the moment of the call. Without arguments it describes the
// starting character in the costume listed for it in Global::costumes; SendLevelUpEvent can pass
// another character. A costume left unset is looked up for the chosen character, not for the
// starting one.
GlobalData AnalyticsManager::UpdateGlobal(std::optional<CharacterType> currentChar, std::optional<int> currentCostume) {
    Init();
    MissionManager& missions = *MissionManager::instance;
    EnvironmentManager& environments = *EnvironmentManager::instance;
    // Missions of the current round count too: 3 completed plus 2 this round, with 10 needed for
    // the chest, give a chestProgress of 50. The float keeps the division from dropping the
    // fraction.
    const auto keys = static_cast<float>(missions.completedMissions + missions.missionsThisRound);
    // currentEnvironment is one higher than the matching KitArea value.
    const auto area = static_cast<KitArea>(environments.currentEnvironment - 1);
    // Outside challenge mode a leftover CurrentChallengeInfo is ignored, and environmentName then
    // comes from the area. The two sources differ in spelling: the challenge's environment keeps
    // its enum form, the area is camel case.
    const ChallengesStat* challenge = Global::ChallengeMode ? Global::CurrentChallengeInfo : nullptr;
    const CharacterType character = currentChar.value_or(Global::startingCharacter);
    return {
        .chestProgress = Percent(keys / static_cast<float>(missions.MissionsForChest())),
        .userLevel = environments.environmentReached - 1,
        .environmentProgress = Percent(environments.AreaProgress(area)),
        .environmentName = challenge ? Plain(challenge->Environment) : Camel(area),
        .characterName = Camel(character),
        .characterPerkLevel = CharacterLevel::GetLevel(character) - 1,
        .characterCostume = Camel(Global::itemSettings->GetEquippedItem(character).itemEnglishName),
        .costumeLevel = CostumeProgress(character, currentCostume.value_or(At(Global::costumes, character))),
        .softCurrencyBalance = Inventory::coins,
        .hardCurrencyBalance = Inventory::gems,
        .berriesBalance = Inventory::berrys,
    };
}

ModeUsage AnalyticsManager::CountModeUsage() {
    return {
        .vehicleTime = TruncateToInt(timeSpentInVehicle),
        .rockClimbingTime = TruncateToInt(timeSpentInRockClimb),
        .freeFallingTime = TruncateToInt(timeSpentInFreeFall),
        .chaseEscapeTime = TruncateToInt(timeSpentInStampede),
        .frenzyRushTime = TruncateToInt(timeSpentInRunner),
        .vehicleFrequency = timesInVehicle,
        .rockClimbingFrequency = timesInRockClimb,
        .freeFallingFrequency = timesInFreeFall,
        .chaseEscapeFrequency = timesInStampede,
        .frenzyRushFrequency = timesInRunner,
    };
}

MissionData AnalyticsManager::UpdateMissionData() {
    // The initialisers are named but must keep the order in which MissionData declares its
    // members, which C++ demands.
    return {
        .isTutorial = false,
        .lastTaskObjective = taskObjective,
        .lastTaskTime = TruncateToInt(taskTime),
        .pathKit = pathKit,
        .obstacleKit = oKit,
        .vehiclePartsShown = vehiclePartsShown,
        .kitDifficulty = Plain(kitDifficulty),
        .tasksCompleted = tasksCompletedThisRun,
        .vehiclePartsCollected = vehiclePartsCollected,
        .shieldShown = shieldShown,
        .shieldCollected = shieldCollected,
        .magnetShown = magnetsShown,
        .magnetCollected = magnetsCollected,
        .doubleCoinsShown = doubleCoinsShown,
        .doubleCoinsCollected = doubleCoinsCollected,
        .characterSkillShown = characterPerkShown,
        .characterSkillCollected = characterPerkCollected,
        .packOfCoinsShown = coinBagsShown,
        .packOfCoinsCollected = coinBagsCollected,
        .softCurrencyShown = softCurrencyShown,
        .softCurrencyCollected = softCurrencyCollected,
        .hardCurrencyShown = hardCurrencyShown,
        .hardCurrencyCollected = hardCurrencyCollected,
        .enemiesShown = enemiesShown,
        .enemiesDefeated = enemiesDefeated,
        .modes = CountModeUsage(),
        .hardCurrencyRevive = hardCurrencyRevives,
        .rvRevive = rvRevives,
        .reviveCost = reviveCost,
        .missionPlayTime = TruncateToInt(runTime),
    };
}

MissionGlobalData AnalyticsManager::UpdateGlobalMissionData() {
    // The mission ID keeps its underscores and spaces, but its letters are still recased.
    return {Camel(missionType), Camel(missionMode), ConvertToCamelCase(missionID, false), scoreMultiplier};
}

void AnalyticsManager::SendTutorialStepEvent(TutorialName tutorialName, TutorialStepType type, int stepId,
                                             std::string_view stepName) {
    // Announce runs before the arguments are built, so the breadcrumb is there even if gathering
    // the data fails.
    Announce("Tutorial Step event sent")
        .Notify_TutorialStep(
            {Camel(tutorialName), Camel(type), stepId, Camel(stepName), averageFramesPerSecond, UpdateGlobal()});
}

// Leaves no breadcrumb and asks for no game state, so it does not depend on the mission or
// environment managers.
void AnalyticsManager::SendCrashEvent(std::string_view logString, std::string_view stackTrace, LogKind type) {
    AnalyticsService::Instance().Notify_CrashLog({std::string(logString), std::string(stackTrace), Plain(type)});
}

void AnalyticsManager::SendLevelUpEvent(LevelUpType type, std::optional<CharacterType> currentChar,
                                        std::optional<int> currentCostume) {
    Announce("Level up event sent").Notify_LevelUp({Camel(type), UpdateGlobal(currentChar, currentCostume)});
}

void AnalyticsManager::SendMissionStartedEvent(ChallengesStat* challenge) {
    Announce("Mission Started event sent")
        .Notify_MissionStarted({false, StartType(challenge), UpdateGlobal(), UpdateGlobalMissionData()});
}

void AnalyticsManager::SendTaskStartedEvent() {
    Announce("Task Started event sent").Notify_TaskStarted({taskObjective, scoreMultiplier, UpdateGlobal()});
}

void AnalyticsManager::SendTaskCompleteEvent() {
    Announce("Task Complete event sent")
        .Notify_TaskCompleted({taskObjective, TruncateToInt(taskTime), scoreMultiplier, CountModeUsage(),
                               averageFramesPerSecond, UpdateGlobal()});
}

void AnalyticsManager::SendMissionAbandonedEvent(AbandonType type, const ChallengesStat* challenge) {
    Announce("Mission Abandoned event sent")
        .Notify_MissionAbandoned({Camel(type), averageFramesPerSecond, UpdateGlobal(), UpdateMissionData(),
                                  UpdateGlobalMissionData(), PersonalBest(challenge)});
}

void AnalyticsManager::SendMissionFailedEvent(const ChallengesStat* challenge) {
    Announce("Mission Failed event sent")
        .Notify_MissionFailed({obstacleThatKilled, averageFramesPerSecond, UpdateGlobal(), UpdateMissionData(),
                               UpdateGlobalMissionData(), PersonalBest(challenge)});
}

void AnalyticsManager::SendMissionAvailableEvent(const ChallengesStat* challenge) {
    Announce("Mission available event sent")
        .Notify_MissionAvailable(
            {false, UpdateGlobal(), UpdateGlobalMissionData(), challenge ? challenge->Attempts : 0});
}

void AnalyticsManager::SendMissionCompletedEvent(int bestScore) {
    Announce("Mission completed event")
        .Notify_MissionComplete({UpdateGlobal(), UpdateMissionData(), UpdateGlobalMissionData(), bestScore});
}

void AnalyticsManager::SendRVEvent(RVEventType eventType, RVType type, std::optional<int> available) {
    // Coins are at stake just for the offer that doubles them: with 340 collected, DoubleCurrency
    // reports 340 and the other types report 0, not null.
    const int coinsAtStake = type == RVType::DoubleCurrency ? softCurrencyCollected : 0;
    Announce("RV event sent").Notify_RvEvent({Camel(eventType), available, Camel(type), coinsAtStake, UpdateGlobal()});
}

void AnalyticsManager::SendShopEnteredEvent(std::string_view shopId, std::string_view shopName) {
    Announce("Shop Entered event sent")
        .Notify_ShopEntered(
            {buttonThatChangedPanel, Camel(previousPanel), Camel(shopId), Camel(shopName), UpdateGlobal()});
}

void AnalyticsManager::SendShopClickedEvent(std::string_view shopId, std::string_view shopName,
                                            std::string_view buttonID) {
    Announce("Shop Clicked event sent")
        .Notify_ShopClicked({Camel(buttonID), buttonThatChangedPanel, Camel(previousPanel), Camel(shopId),
                             Camel(shopName), UpdateGlobal()});
}

void AnalyticsManager::SendTransactionEvent(std::string_view shopID, std::string_view shopName,
                                            std::string_view buttonId, TransactionType type,
                                            std::string_view transactionName, const Product& received,
                                            const Product& lost, ChestType chestType) {
    // Fetched whole, though just the ID and type are used, so both get the same spelling as in the
    // mission events.
    const MissionGlobalData mission = UpdateGlobalMissionData();
    const TransactionData data{
        .shopID = Camel(shopID),
        .shopName = Camel(shopName),
        .buttonSource = buttonThatChangedPanel,
        .locationSource = Camel(previousPanel),
        .buttonID = Camel(buttonId),
        .missionID = mission.missionID,
        .missionType = mission.missionType,
        .chestType = Camel(chestType),
        .transactionType = Plain(type),
        .transactionName = Camel(transactionName),
        .productsReceived = received,
        .productsSpent = lost,
        .globalData = UpdateGlobal(),
    };
    // Here the record is complete before the breadcrumb is left, unlike in the events that build
    // it within the call.
    Announce("Transaction event sent").Notify_Transaction(data);
}

void AnalyticsManager::SendAchievemntEvent(std::string_view achievementID, std::string_view achievementName,
                                           AchievementType type, std::string_view shopId, std::string_view shopName,
                                           const RewardData& data, ChestType chestType) {
    const MissionGlobalData mission = UpdateGlobalMissionData();
    const AchievementData achievement{
        .achievementID = Camel(achievementID),
        .achievementName = Camel(achievementName),
        .achievementType = Camel(type),
        .buttonSource = buttonThatChangedPanel,
        .shopID = Camel(shopId),
        .shopName = Camel(shopName),
        .missionType = mission.missionType,
        .missionID = mission.missionID,
        .chestType = Camel(chestType),
        .rewardData = data,
        .globalData = UpdateGlobal(),
    };
    Announce("Achievement event sent").Notify_Achievement(achievement);
}

void AnalyticsManager::SendUIInteractionEvent(std::string_view UIName, UIAction action, UIType type) {
    // UILocation, UIAction and UIType are set here, which is what allows the dereferences in the
    // message below.
    const UiInteractionData data{std::string(UIName), Camel(currentPanel), Camel(action), Camel(type), UpdateGlobal()};
    Announce(fmt::format("Ui Interaction event sent -> UIName = {}, UILocation = {}, UIAction = {}, UIType = {}",
                         UIName, *data.UILocation, *data.UIAction, *data.UIType))
        .Notify_UiInteraction(data);
}
