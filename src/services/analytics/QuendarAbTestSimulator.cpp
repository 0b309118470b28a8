/*
 * Acts out a remote service with timers: some time after the start it raises
 * OnConfigurationLoaded, and an accepted RequestEngagement later raises
 * OnEngagementRequestComplete with a made-up answer. simulationState decides whether that answer
 * is complete, lacks its parameters or never comes.
 */
#include "services/analytics/QuendarAbTestSimulator.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

void QuendarAbTestSimulator::Describe(Schema<QuendarAbTestSimulator>& schema) {
    schema.Field("simulationState", &QuendarAbTestSimulator::simulationState);
}

REGISTER_TYPE(QuendarAbTestSimulator);

void QuendarAbTestSimulator::OnCreate() {
    if (Instance) {
        DestroyComponent();
        return;
    }
    Instance = this;
    Owner()->KeepAcrossScenes();
    // Seeding from the clock varies the draws from run to run.
    random = RandomStream(static_cast<uint64_t>(Device::Now().Ticks()));
}

void QuendarAbTestSimulator::OnStart() {
    After(NetworkDelay(), [this] {
        // The group is drawn before the event, so a request made by a listener is answered with a
        // drawn group and not the initial one.
        if (simulationState == SimulationState::ValidResponse) {
            RandomizeAbGroup();
        }
        OnConfigurationLoaded.Raise();
    });
}

bool QuendarAbTestSimulator::RequestEngagement(const std::string& /*decisionPoint*/, const Value& /*parameters*/) {
    constexpr int odds = 3;
    // The upper bound is exclusive, so the draw is 0, 1 or 2 and one value in three accepts. With
    // no internet an accepted request still returns true, but no event follows.
    const bool accepted = random.Int(0, odds) == 0;
    if (accepted && simulationState != SimulationState::NoInternet) {
        // Response runs when the delay ends, so it reflects the state and the group of that
        // moment.
        After(NetworkDelay(), [this] { OnEngagementRequestComplete.Raise("needGLD", Response()); });
    }
    return accepted;
}

void QuendarAbTestSimulator::LogEvent(const std::string& eventName, const Value& eventParameters) {
    Log::Info("[AB_TEST] QuendarAbTest:: LogEvent: {} - {}", eventName, eventParameters.ToJson());
}

void QuendarAbTestSimulator::RandomizeAbGroup() {
    group = random.Int(0, 2) == 0 ? "start_4_hours" : "start_60_mins";
}

Wait QuendarAbTestSimulator::NetworkDelay() {
    constexpr int longestSeconds = 3;
    // Int(1, 4) yields 1, 2 or 3, so a delay is a whole number of seconds.
    return RealSeconds(static_cast<float>(random.Int(1, longestSeconds + 1)));
}

Value QuendarAbTestSimulator::Response() const {
    const bool valid = simulationState == SimulationState::ValidResponse;
    const Value::Map engagement{
        {"responseEngagementType", "ABTEST"},
        {"responseVariantName", valid ? "group_b - description" : "group_a - control"},
        {"platform", "IOS"},
        {"sdkVersion", "iOS SDK v4.7.0"},
        {"responseEngagementID", "23456"},
        {"responseMessageSequence", "0"},
        {"responseDecisionpointName", "needGLD"},
        {"responseTransactionID", "234235345534634242626526"},
    };
    // Without parameters the answer has no gldVersion, the case in which QuendarAbTest falls back
    // to its default group.
    const Value::Map parameters = valid ? Value::Map{{"speedMultiplier", "0.8"}, {"gldVersion", group}} : Value::Map{};
    return Value::Map{{"parameters", parameters}, {"transactionID", "2345363456234"}, {"eventParams", engagement}};
}
