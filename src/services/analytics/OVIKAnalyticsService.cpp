/*
 * Converts typed analytics records into named events. Each `Notify_` method starts a temporary
 * `Payload`, appends parameters in a fixed order and ends with `LogEvent`, which logs the event
 * and passes it to `QDPAnalytics`. Flat records are added whole, while run data, products and
 * rewards have their own helpers because they are nested or may be left out. No state survives
 * from one event to the next.
 */
#include "services/analytics/OVIKAnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "services/analytics/JsonUtils.h"
#include "services/sdkbridge/QDPAnalytics.h"

using namespace AnalyticsData;

namespace {

// Tests whether anything is set, not what it is worth. A price of 0 counts as content, so a
// product holding only that is not empty, although `ProductValue` then gives an empty map for it.
bool IsEmpty(const Product& product) {
    return product.items.empty() && product.virtualCurrencies.empty() && !product.realCurrency.realCurrencyAmount &&
           !product.realCurrency.realCurrencyType;
}

// Unset item and currency fields become 0 or empty text, so each entry has all its keys. Groups
// with nothing in them are left out of the result.
Value ProductValue(const Product& product) {
    Value::List items, virtualCurrencies;
    for (const ItemData& item : product.items) {
        // `entry` refers into the list itself, so filling it needs no copy back afterwards.
        Value& entry = items.emplace_back(Value::Map{}).Set("item", Value::Map{});
        entry.Set("itemAmount", item.itemAmount.value_or(0));
        entry.Set("itemName", item.itemName.value_or(""));
        entry.Set("itemType", item.itemType.value_or(""));
    }
    for (const VirtualCurrencyData& currency : product.virtualCurrencies) {
        Value& entry = virtualCurrencies.emplace_back(Value::Map{}).Set("virtualCurrency", Value::Map{});
        entry.Set("virtualCurrencyAmount", currency.virtualCurrencyAmount.value_or(0));
        entry.Set("virtualCurrencyName", currency.virtualCurrencyName.value_or(""));
        entry.Set("virtualCurrencyType", currency.virtualCurrencyType.value_or(""));
    }

    Value result = Value::Map{};
    if (!items.empty()) {
        result.Set("items", std::move(items));
    }
    // Passes only when both parts are set and the amount is not 0, which is what makes the two
    // dereferences below valid. An amount of 0 with type `USD` adds no `realCurrency` key.
    if (const auto& [amount, type] = product.realCurrency; amount.value_or(0) != 0 && type) {
        result.Set("realCurrency", Value::Map{{"realCurrencyAmount", *amount}, {"realCurrencyType", *type}});
    }
    if (!virtualCurrencies.empty()) {
        result.Set("virtualCurrencies", std::move(virtualCurrencies));
    }
    return result;
}

/// An event's parameters. They go out in the order they were added, which the reports rely on.
class Payload {
public:
    // A plain `int` cannot match the template below, because deduction does not convert it to
    // `std::optional<T>`.
    Payload& Add(std::string_view key, int number) {
        eventParams.Set(key, number);
        return *this;
    }

    template <class T>
    Payload& Add(std::string_view key, const std::optional<T>& field) {
        // An unset field is still added, with an empty `Value`, so its key keeps its place in the
        // order.
        eventParams.Set(key, field ? Value(*field) : Value());
        return *this;
    }

    /// Every field of a flat record, under its own name.
    template <class Record>
    Payload& AddAll(const Record& record) {
        // Parameters follow the order in which `ForEachField` visits the record, so reordering
        // that changes the event. Fields must be an `int` or an optional that `Value` can hold,
        // which is why records with nested parts are written out by hand.
        ForEachField(record, [this](std::string_view name, const auto& field) { this->Add(name, field); });
        return *this;
    }

    Payload& AddRun(const MissionData& run);
    // Kept apart from `AddRun` so that an event can send the run without these two counts, as
    // `missionCompleted` does.
    Payload& AddEnemies(const MissionData& run) {
        return Add("enemiesShown", run.enemiesShown).Add("enemiesDefeated", run.enemiesDefeated);
    }
    Payload& AddProduct(std::string_view key, const std::optional<Product>& product);
    Payload& AddReward(const std::optional<RewardData>& reward);
    void LogEvent(const std::string& eventName) const;

private:
    Value eventParams = Value::Map{};
};

// The sequence of calls here fixes the order of the parameters, whatever the order of fields in
// `MissionData`. The mode usage is spliced in flat, between the character skill and revive values,
// not as a nested map.
Payload& Payload::AddRun(const MissionData& run) {
    return Add("isTutorial", run.isTutorial)
        .Add("lastTaskObjective", run.lastTaskObjective)
        .Add("lastTaskTime", run.lastTaskTime)
        .Add("pathKit", run.pathKit)
        .Add("obstacleKit", run.obstacleKit)
        .Add("vehiclePartsShown", run.vehiclePartsShown)
        .Add("kitDifficulty", run.kitDifficulty)
        .Add("tasksCompleted", run.tasksCompleted)
        .Add("vehiclePartsCollected", run.vehiclePartsCollected)
        .Add("shieldShown", run.shieldShown)
        .Add("shieldCollected", run.shieldCollected)
        .Add("magnetShown", run.magnetShown)
        .Add("magnetCollected", run.magnetCollected)
        .Add("doubleCoinsShown", run.doubleCoinsShown)
        .Add("doubleCoinsCollected", run.doubleCoinsCollected)
        .Add("characterSkillShown", run.characterSkillShown)
        .Add("packOfCoinsShown", run.packOfCoinsShown)
        .Add("packOfCoinsCollected", run.packOfCoinsCollected)
        .Add("characterSkillCollected", run.characterSkillCollected)
        .AddAll(run.modes)
        .Add("hardCurrencyRevive", run.hardCurrencyRevive)
        .Add("rvRevive", run.rvRevive)
        .Add("reviveCost", run.reviveCost)
        .Add("missionPlayTime", run.missionPlayTime)
        .Add("softCurrencyShown", run.softCurrencyShown)
        .Add("softCurrencyCollected", run.softCurrencyCollected)
        .Add("hardCurrencyShown", run.hardCurrencyShown)
        .Add("hardCurrencyCollected", run.hardCurrencyCollected);
}

// Tells three cases apart: an absent product is sent as an empty map, a product that is set but
// empty adds no key at all, and any other is sent with its contents.
Payload& Payload::AddProduct(std::string_view key, const std::optional<Product>& product) {
    if (!product) {
        eventParams.Set(key, Value::Map{});
    } else if (!IsEmpty(*product)) {
        eventParams.Set(key, ProductValue(*product));
    }
    return *this;
}

Payload& Payload::AddReward(const std::optional<RewardData>& reward) {
    // A reward needs real content and a name other than the placeholder that `Examples` fills in.
    // An unset name compares unequal to the placeholder, so such a reward passes and goes out with
    // an empty name.
    if (reward && reward->rewardName != "Dummy_Value" && !IsEmpty(reward->rewardProducts)) {
        eventParams.Set("reward", Value::Map{{"rewardName", reward->rewardName.value_or("")},
                                             {"rewardProducts", ProductValue(reward->rewardProducts)}});
    }
    return *this;
}

// Ends the chain: without this call the parameters are simply discarded with the temporary.
void Payload::LogEvent(const std::string& eventName) const {
    // The text is only for the log. The bridge below receives the `Value` itself, with its types
    // intact.
    Log::Info("DEBUG:: EVENT:: {} - {}", eventName, JsonUtils::ToJsonString(eventParams));
    QDPAnalytics::LogEvent(QDPAnalytics::gameTargets, eventName, eventParams, false, false);
}

}  // namespace

// The temporary `Payload` lives until the end of the whole statement, so the references returned
// along the chain stay valid.
void OVIKAnalyticsService::Notify_TutorialStep(const TutorialStepData& data) {
    Payload()
        .Add("tutorialName", data.tutorialName)
        .Add("stepType", data.stepType)
        .Add("tutorialStepID", data.tutorialStepID)
        .Add("tutorialStepName", data.tutorialStepName)
        .Add("avgFPS", data.avgFPS)
        .AddAll(data.globalData)
        .LogEvent("tutorialStep");
}

// The record is flat and goes out whole, so a field added to it is sent with no change here. No
// `globalData` is appended separately, unlike in the other events.
void OVIKAnalyticsService::Notify_CrashLog(const CrashLogData& data) {
    Payload().AddAll(data).LogEvent("crashLog");
}

void OVIKAnalyticsService::Notify_LevelUp(const LevelUpData& data) {
    Payload().Add("levelUpType", data.levelUpType).AddAll(data.globalData).LogEvent("levelUp");
}

// Carries the mission's global values but no run counters.
void OVIKAnalyticsService::Notify_MissionStarted(const MissionStartedData& data) {
    Payload()
        .Add("isTutorial", data.isTutorial)
        .Add("missionStartedType", data.missionStartedType)
        .AddAll(data.globalData)
        .AddAll(data.missionGlobalData)
        .LogEvent("missionStarted");
}

void OVIKAnalyticsService::Notify_TaskStarted(const TaskStartedData& data) {
    Payload()
        .Add("taskObjective", data.taskObjective)
        .Add("scoreMultiplier", data.scoreMultiplier)
        .AddAll(data.globalData)
        .LogEvent("taskStarted");
}

// The mode usage is added flat, between the score multiplier and the frame rate.
void OVIKAnalyticsService::Notify_TaskCompleted(const TaskCompletedData& data) {
    Payload()
        .Add("taskObjective", data.taskObjective)
        .Add("taskTime", data.taskTime)
        .Add("scoreMultiplier", data.scoreMultiplier)
        .AddAll(data.modes)
        .Add("avgFPS", data.avgFPS)
        .AddAll(data.globalData)
        .LogEvent("taskCompleted");
}

// Both global parts precede the run data, and the enemy counts and frame rate close the event.
void OVIKAnalyticsService::Notify_MissionAbandoned(const MissionAbandonedData& data) {
    Payload()
        .Add("abandonedType", data.abandonedType)
        .AddAll(data.globalData)
        .AddAll(data.missionGlobalData)
        .AddRun(data.missionData)
        .AddEnemies(data.missionData)
        .Add("avgFPS", data.avgFPS)
        .LogEvent("missionAbandoned");
}

// After its first parameter this event matches `missionAbandoned`, so a change to the shared part
// of one usually belongs in both.
void OVIKAnalyticsService::Notify_MissionFailed(const MissionFailedData& data) {
    Payload()
        .Add("obstacleName", data.obstacleName)
        .AddAll(data.globalData)
        .AddAll(data.missionGlobalData)
        .AddRun(data.missionData)
        .AddEnemies(data.missionData)
        .Add("avgFPS", data.avgFPS)
        .LogEvent("missionFailed");
}

void OVIKAnalyticsService::Notify_MissionAvailable(const MissionAvailableData& data) {
    Payload()
        .Add("isTutorial", data.isTutorial)
        .Add("attemptsCounter", data.attemptsCounter)
        .AddAll(data.globalData)
        .AddAll(data.missionGlobalData)
        .LogEvent("missionAvailable");
}

// The run data comes before the mission's global values here, the reverse of the abandoned and
// failed events. The event name is `missionCompleted`, although the method says `MissionComplete`.
void OVIKAnalyticsService::Notify_MissionComplete(const MissionCompletedData& data) {
    Payload()
        .Add("personalBest", data.personalBest)
        .AddAll(data.globalData)
        .AddRun(data.missionData)
        .AddAll(data.missionGlobalData)
        .LogEvent("missionCompleted");
}

void OVIKAnalyticsService::Notify_RvEvent(const RvEventData& data) {
    Payload()
        .Add("rvEventType", data.rvEventType)
        .Add("rvAvailable", data.rvAvailable)
        .Add("rvType", data.rvType)
        .AddAll(data.globalData)
        .LogEvent("rvEvent");
}

void OVIKAnalyticsService::Notify_ShopEntered(const ShopEnteredData& data) {
    Payload()
        .Add("buttonSource", data.buttonSource)
        .Add("locationSource", data.locationSource)
        .Add("shopID", data.shopID)
        .Add("shopName", data.shopName)
        .AddAll(data.globalData)
        .LogEvent("shopEntered");
}

// Has the parameters of `shopEntered` in the same order, with `buttonID` in front.
void OVIKAnalyticsService::Notify_ShopClicked(const ShopClickedData& data) {
    Payload()
        .Add("buttonID", data.buttonID)
        .Add("buttonSource", data.buttonSource)
        .Add("locationSource", data.locationSource)
        .Add("shopID", data.shopID)
        .Add("shopName", data.shopName)
        .AddAll(data.globalData)
        .LogEvent("shopClicked");
}

// The products follow the global data, so when an empty one is left out, the parameters before it
// are unaffected.
void OVIKAnalyticsService::Notify_Transaction(const TransactionData& data) {
    Payload()
        .Add("shopID", data.shopID)
        .Add("shopName", data.shopName)
        .Add("buttonSource", data.buttonSource)
        .Add("locationSource", data.locationSource)
        .Add("buttonID", data.buttonID)
        .Add("missionID", data.missionID)
        .Add("missionType", data.missionType)
        .Add("transactionType", data.transactionType)
        .Add("transactionName", data.transactionName)
        .Add("chestType", data.chestType)
        .AddAll(data.globalData)
        .AddProduct("productsReceived", data.productsReceived)
        .AddProduct("productsSpent", data.productsSpent)
        .LogEvent("transaction");
}

// The mission type precedes its ID here, while `transaction` has them the other way round. The
// reward is last and may be missing, but the event is sent regardless.
void OVIKAnalyticsService::Notify_Achievement(const AchievementData& data) {
    Payload()
        .Add("achievementID", data.achievementID)
        .Add("achievementName", data.achievementName)
        .Add("achievementType", data.achievementType)
        .Add("buttonSource", data.buttonSource)
        .Add("shopID", data.shopID)
        .Add("shopName", data.shopName)
        .Add("missionType", data.missionType)
        .Add("missionID", data.missionID)
        .Add("chestType", data.chestType)
        .AddAll(data.globalData)
        .AddReward(data.rewardData)
        .LogEvent("achievement");
}

// All four `UI` values are read from the record, so the caller must have filled in the location
// too.
void OVIKAnalyticsService::Notify_UiInteraction(const UiInteractionData& data) {
    Payload()
        .Add("UIName", data.UIName)
        .Add("UILocation", data.UILocation)
        .Add("UIAction", data.UIAction)
        .Add("UIType", data.UIType)
        .AddAll(data.globalData)
        .LogEvent("uiInteraction");
}
