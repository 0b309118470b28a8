#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Value;

/// Keeps the player's A/B-test group. No test is running, so everyone gets the default experience.
class QuendarAbTest final : public Component {
public:
    static constexpr int ABTEST_VERSION = 1;
    static constexpr char ABTEST_CURRENT_VERSION_KEY[] = "abtest_version", ABTEST_GROUP_KEY[] = "abtest_group";

    static std::optional<std::string> GetAbTestGroup() { return std::nullopt; }
    static bool IsAbTestGroupObtained() { return false; }

    /// What is stored, whether or not a test is running.
    static std::string AbTestGroup();
    void SetAbTestGroup(const std::string& group);
    void ResetAbTestGroup() { SetAbTestGroup({}); }
    static int AbTestCurrentVersion();
    static void SetAbTestCurrentVersion(int version);

    // For an engagement service to call.
    void OnConfigurationLoaded();
    void OnEngagementRequestComplete(const std::string& decisionPoint, const Value& response);

    static inline Ref<QuendarAbTest> Instance;

    Event<const std::string&> OnAbTestGroupReceived;

private:
    void OnCreate() override;
    void OnStart() override;
    Sequence RequestAbTestGroup();
    Sequence StartResponseTimeout(float duration);
    static void LogEventRemoveUsers(bool excludeUser);

    bool hasRequestedAbTestGroup = false;
};
