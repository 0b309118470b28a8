/*
 * Defines the payloads of the analytics events as plain structs and gives generic code a way to
 * walk their fields by name. ANALYTICS_RECORD turns one member list into both a tuple of
 * references and a string of the member names, and ForEachField steps through the two side by
 * side. A member left out of that list still compiles but is never visited. AnalyticsManager fills
 * many of these structs by position, so the order of the members matters as well as the order in
 * the list.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Lists a record's fields, in order, for `ForEachField`.
#define ANALYTICS_RECORD(Name, ...)                                      \
    static constexpr std::string_view typeName = "AnalyticsData." #Name; \
    static constexpr std::string_view fieldNames = #__VA_ARGS__;         \
    auto Fields() {                                                      \
        return std::tie(__VA_ARGS__);                                    \
    }                                                                    \
    auto Fields() const {                                                \
        return std::tie(__VA_ARGS__);                                    \
    }

/// The records that AnalyticsManager fills and an AnalyticsService sends. An unset field goes out as null.
namespace AnalyticsData {

using Words = std::optional<std::string>;
using Number = std::optional<int>;
using Flag = std::optional<bool>;

// Lets a visitor tell a nested record, such as globalData, from a plain value and walk into it in
// turn.
template <class T>
concept Record = requires { T::fieldNames; };

/// Calls `visit(name, field)` for each field of a record.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    // The preprocessor leaves a single space wherever the list had spaces or a line break, so a
    // list over several lines still splits on a comma and a space. A list written without the
    // space would not.
    std::string_view names = T::fieldNames;
    const auto nextName = [&names] {
        constexpr std::string_view separator = ", ";
        // For "itemAmount, itemName" the first call yields itemAmount and drops 12 characters. The
        // second finds no separator, yields itemName and drops what is left, where the min stops
        // it from removing more than remains.
        const std::string_view name = names.substr(0, names.find(separator));
        names.remove_prefix(std::min(names.size(), name.size() + separator.size()));
        return name;
    };
    // The comma fold runs left to right, which keeps each name with its own field. A const record
    // yields const references through the second Fields.
    std::apply([&](auto&... field) { (visit(nextName(), field), ...); }, record.Fields());
}

/// The player's state, sent with every event but a crash log.
struct GlobalData {
    Number chestProgress, userLevel, environmentProgress;
    Words environmentName, characterName;
    Number characterPerkLevel;
    Words characterCostume;
    Number costumeLevel, softCurrencyBalance, hardCurrencyBalance, berriesBalance;

    ANALYTICS_RECORD(GlobalData, chestProgress, userLevel, environmentProgress, environmentName, characterName,
                     characterPerkLevel, characterCostume, costumeLevel, softCurrencyBalance, hardCurrencyBalance,
                     berriesBalance)
};

/// Whole seconds spent in each game mode, and how often it was entered.
struct ModeUsage {
    // Plain integers, so a mode that never occurred goes out as 0 and not as null.
    int vehicleTime = 0, rockClimbingTime = 0, vineSwingingTime = 0, raftingTime = 0, freeFallingTime = 0,
        chaseEscapeTime = 0, frenzyRushTime = 0;
    int vehicleFrequency = 0, rockClimbingFrequency = 0, vineSwingingFrequency = 0, raftingFrequency = 0,
        freeFallingFrequency = 0, chaseEscapeFrequency = 0, frenzyRushFrequency = 0;

    ANALYTICS_RECORD(ModeUsage, vehicleTime, rockClimbingTime, vineSwingingTime, raftingTime, freeFallingTime,
                     chaseEscapeTime, frenzyRushTime, vehicleFrequency, rockClimbingFrequency, vineSwingingFrequency,
                     raftingFrequency, freeFallingFrequency, chaseEscapeFrequency, frenzyRushFrequency)
};

/// What happened in a run.
struct MissionData {
    Flag isTutorial;
    Words lastTaskObjective;
    Number lastTaskTime, pathKit, obstacleKit, vehiclePartsShown;
    Words kitDifficulty;
    Number tasksCompleted, vehiclePartsCollected, shieldShown, shieldCollected, magnetShown, magnetCollected,
        doubleCoinsShown, doubleCoinsCollected, characterSkillShown, characterSkillCollected, packOfCoinsShown,
        packOfCoinsCollected, softCurrencyShown, softCurrencyCollected, hardCurrencyShown, hardCurrencyCollected,
        enemiesShown, enemiesDefeated;
    // Visited as one nested record under the name modes, not as fourteen separate fields.
    ModeUsage modes;
    Number hardCurrencyRevive, rvRevive, reviveCost, missionPlayTime;

    ANALYTICS_RECORD(MissionData, isTutorial, lastTaskObjective, lastTaskTime, pathKit, obstacleKit, vehiclePartsShown,
                     kitDifficulty, tasksCompleted, vehiclePartsCollected, shieldShown, shieldCollected, magnetShown,
                     magnetCollected, doubleCoinsShown, doubleCoinsCollected, characterSkillShown,
                     characterSkillCollected, packOfCoinsShown, packOfCoinsCollected, softCurrencyShown,
                     softCurrencyCollected, hardCurrencyShown, hardCurrencyCollected, enemiesShown, enemiesDefeated,
                     modes, hardCurrencyRevive, rvRevive, reviveCost, missionPlayTime)
};

/// Which run or challenge an event is about.
struct MissionGlobalData {
    Words missionType, missionMode, missionID;
    Number scoreMultiplier;

    ANALYTICS_RECORD(MissionGlobalData, missionType, missionMode, missionID, scoreMultiplier)
};

// CreateItemData fills this by position, amount first.
struct ItemData {
    Number itemAmount;
    Words itemName, itemType;

    ANALYTICS_RECORD(ItemData, itemAmount, itemName, itemType)
};

/// Money, in hundredths of its unit.
struct RealCurrencyData {
    // An amount of 4.99 is held as 499.
    Number realCurrencyAmount;
    Words realCurrencyType;

    ANALYTICS_RECORD(RealCurrencyData, realCurrencyAmount, realCurrencyType)
};

// A gem amount carries the type PREMIUM_GRIND, in the enum's own spelling, and the name gem, in
// camel case.
struct VirtualCurrencyData {
    Words virtualCurrencyType, virtualCurrencyName;
    Number virtualCurrencyAmount;

    ANALYTICS_RECORD(VirtualCurrencyData, virtualCurrencyType, virtualCurrencyName, virtualCurrencyAmount)
};

/// One side of a transaction.
struct Product {
    // Empty lists are a normal state here: a product with just real money has no items and no
    // virtual currencies.
    std::vector<ItemData> items;
    RealCurrencyData realCurrency;
    std::vector<VirtualCurrencyData> virtualCurrencies;

    ANALYTICS_RECORD(Product, items, realCurrency, virtualCurrencies)
};

struct RewardData {
    Words rewardName;
    Product rewardProducts;

    ANALYTICS_RECORD(RewardData, rewardName, rewardProducts)
};

struct TutorialStepData {
    Words tutorialName, stepType;
    Number tutorialStepID;
    Words tutorialStepName;
    // Not optional, so it goes out as a number even when nobody set it.
    int avgFPS = 0;
    GlobalData globalData;

    ANALYTICS_RECORD(TutorialStepData, tutorialName, stepType, tutorialStepID, tutorialStepName, avgFPS, globalData)
};

// Carries no GlobalData, so a crash can be reported without touching the managers that
// UpdateGlobal reads.
struct CrashLogData {
    Words logString, stackTrace, logType;

    ANALYTICS_RECORD(CrashLogData, logString, stackTrace, logType)
};

struct LevelUpData {
    Words levelUpType;
    GlobalData globalData;

    ANALYTICS_RECORD(LevelUpData, levelUpType, globalData)
};

struct MissionStartedData {
    Flag isTutorial;
    // One of run, berrySkip or rvSkip, as chosen by StartType.
    Words missionStartedType;
    GlobalData globalData;
    MissionGlobalData missionGlobalData;

    ANALYTICS_RECORD(MissionStartedData, isTutorial, missionStartedType, globalData, missionGlobalData)
};

struct TaskStartedData {
    Words taskObjective;
    // Stands here on its own, as this event carries no MissionGlobalData.
    Number scoreMultiplier;
    GlobalData globalData;

    ANALYTICS_RECORD(TaskStartedData, taskObjective, scoreMultiplier, globalData)
};

struct TaskCompletedData {
    Words taskObjective;
    Number taskTime, scoreMultiplier;
    // Copied from the manager's counters, which sending the event does not clear.
    ModeUsage modes;
    int avgFPS = 0;
    GlobalData globalData;

    ANALYTICS_RECORD(TaskCompletedData, taskObjective, taskTime, scoreMultiplier, modes, avgFPS, globalData)
};

struct MissionAbandonedData {
    Words abandonedType;
    int avgFPS = 0;
    GlobalData globalData;
    MissionData missionData;
    MissionGlobalData missionGlobalData;
    // 0 when the run is not a challenge, as PersonalBest gives for a null pointer.
    int personalBest = 0;

    ANALYTICS_RECORD(MissionAbandonedData, abandonedType, avgFPS, globalData, missionData, missionGlobalData,
                     personalBest)
};

struct MissionFailedData {
    Words obstacleName;
    int avgFPS = 0;
    GlobalData globalData;
    MissionData missionData;
    MissionGlobalData missionGlobalData;
    int personalBest = 0;

    ANALYTICS_RECORD(MissionFailedData, obstacleName, avgFPS, globalData, missionData, missionGlobalData, personalBest)
};

struct MissionAvailableData {
    Flag isTutorial;
    GlobalData globalData;
    MissionGlobalData missionGlobalData;
    // Stays 0 when no challenge is passed to the sender.
    int attemptsCounter = 0;

    ANALYTICS_RECORD(MissionAvailableData, isTutorial, globalData, missionGlobalData, attemptsCounter)
};

// Unlike the failed and abandoned records this one has no frame rate, and its personalBest comes
// straight from the caller.
struct MissionCompletedData {
    GlobalData globalData;
    MissionData missionData;
    MissionGlobalData missionGlobalData;
    int personalBest = 0;

    ANALYTICS_RECORD(MissionCompletedData, globalData, missionData, missionGlobalData, personalBest)
};

struct RvEventData {
    Words rvEventType;
    // Null when the sender is given no count, which differs from a count of 0.
    Number rvAvailable;
    Words rvType;
    Number sofCurrencyCollected;
    GlobalData globalData;

    ANALYTICS_RECORD(RvEventData, rvEventType, rvAvailable, rvType, sofCurrencyCollected, globalData)
};

struct ShopEnteredData {
    // locationSource holds the panel before the current one.
    Words buttonSource, locationSource, shopID, shopName;
    GlobalData globalData;

    ANALYTICS_RECORD(ShopEnteredData, buttonSource, locationSource, shopID, shopName, globalData)
};

struct ShopClickedData {
    Words buttonID, buttonSource, locationSource, shopID, shopName;
    GlobalData globalData;

    ANALYTICS_RECORD(ShopClickedData, buttonID, buttonSource, locationSource, shopID, shopName, globalData)
};

struct TransactionData {
    // Mission ID and type are copied singly, so the mode and the score multiplier are not part of
    // this event.
    Words shopID, shopName, buttonSource, locationSource, buttonID, missionID, missionType, chestType, transactionType,
        transactionName;
    // Null means that no product was given, while a product with empty lists still goes out as a
    // record.
    std::optional<Product> productsReceived, productsSpent;
    GlobalData globalData;

    ANALYTICS_RECORD(TransactionData, shopID, shopName, buttonSource, locationSource, buttonID, missionID, missionType,
                     chestType, transactionType, transactionName, productsReceived, productsSpent, globalData)
};

struct AchievementData {
    Words achievementID, achievementName, achievementType, buttonSource, shopID, shopName, missionType, missionID,
        chestType;
    std::optional<RewardData> rewardData;
    GlobalData globalData;

    ANALYTICS_RECORD(AchievementData, achievementID, achievementName, achievementType, buttonSource, shopID, shopName,
                     missionType, missionID, chestType, rewardData, globalData)
};

struct UiInteractionData {
    // UIName goes out exactly as given; the other three are camel case. UILocation is the current
    // panel, where the shop events name the previous one.
    Words UIName, UILocation, UIAction, UIType;
    GlobalData globalData;

    ANALYTICS_RECORD(UiInteractionData, UIName, UILocation, UIAction, UIType, globalData)
};

}  // namespace AnalyticsData
