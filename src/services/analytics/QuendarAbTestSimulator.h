/*
 * Declares a component whose events are static, so a listener can subscribe before any instance
 * exists, while the delays and answers depend on the fields of the instance.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

/// A development aid: plays a remote engagement service, with random delays and canned answers.
class QuendarAbTestSimulator final : public Component {
public:
    NESTED_ENUM(SimulationState, ValidResponse, InvalidResponse, NoInternet);

    static void Describe(Schema<QuendarAbTestSimulator>& schema);

    /// Accepts one request in three.
    bool RequestEngagement(const std::string& decisionPoint, const Value& parameters);
    static void LogEvent(const std::string& eventName, const Value& eventParameters);
    void RandomizeAbGroup();

    static inline Ref<QuendarAbTestSimulator> Instance;
    static inline Event<> OnConfigurationLoaded;
    static inline Event<const std::string&, const Value&> OnEngagementRequestComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    Wait NetworkDelay();
    Value Response() const;

    SimulationState simulationState = SimulationState::ValidResponse;
    // Goes out as gldVersion in a valid response only; OnStart's timer replaces this first value
    // in that state.
    std::string group = "group_X";
    // Reseeded in OnCreate, then shared by the delays, the acceptance of requests and the choice
    // of group.
    RandomStream random;
};
