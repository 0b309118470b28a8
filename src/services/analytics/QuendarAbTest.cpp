/*
 * Stores the player's test group and the version of the test it belongs to, both under keys in
 * Store. A loaded configuration starts a short wait that ends by storing the default group, and an
 * engagement response stores the group it names. Both paths go through SetAbTestGroup, which saves
 * first and then tells the listeners.
 */
#include "services/analytics/QuendarAbTest.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/boot/UILoadingScreen.h"
#include "services/publishing/PublishingServices.h"
#include "services/sdkbridge/QDPAnalytics.h"

REGISTER_TYPE(QuendarAbTest);

namespace {

constexpr char defaultGroup[] = "default";

}  // namespace

void QuendarAbTest::OnCreate() {
    if (Instance) {
        DestroyComponent();
        return;
    }
    Instance = this;
    Owner()->KeepAcrossScenes();
}

void QuendarAbTest::OnStart() {
    // A store with no saved version reads as the current one, so only a differing saved version
    // clears the group.
    if (AbTestCurrentVersion() != ABTEST_VERSION) {
        ResetAbTestGroup();
    }
}

std::string QuendarAbTest::AbTestGroup() {
    return Store::GetString(ABTEST_GROUP_KEY);
}

void QuendarAbTest::SetAbTestGroup(const std::string& group) {
    // Both values are written and flushed before the event, so a listener that calls AbTestGroup
    // already reads the new group. An empty group, as a reset passes, is saved without an event.
    Store::SetString(ABTEST_GROUP_KEY, group);
    SetAbTestCurrentVersion(ABTEST_VERSION);
    Store::Flush();
    if (!group.empty()) {
        OnAbTestGroupReceived.Raise(group);
    }
}

int QuendarAbTest::AbTestCurrentVersion() {
    return Store::GetInt(ABTEST_CURRENT_VERSION_KEY, ABTEST_VERSION);
}

void QuendarAbTest::SetAbTestCurrentVersion(int version) {
    Store::SetInt(ABTEST_CURRENT_VERSION_KEY, version);
}

void QuendarAbTest::OnConfigurationLoaded() {
    // std::exchange hands back the old flag, so only the first call starts the sequence.
    if (!std::exchange(hasRequestedAbTestGroup, true)) {
        Start(RequestAbTestGroup());
    }
}

void QuendarAbTest::OnEngagementRequestComplete(const std::string& /*decisionPoint*/, const Value& response) {
    std::string group;
    try {
        const Value& version = response.Require("parameters").Require("gldVersion");
        // A missing field throws and gives the default group, while a field that is not text gives
        // an empty group, which raises no event.
        group = version.IsText() ? version.Text() : "";
    } catch (const Error& error) {
        Log::Error("Error parsing response from OnEngagementRequestComplete. Error: {}", error.what());
        group = defaultGroup;
    }
    SetAbTestGroup(group);
}

Sequence QuendarAbTest::RequestAbTestGroup() {
    constexpr float patienceSeconds = 0.5f;
    Breadcrumb("Loading AB");
    UILoadingScreen::abStartTime = Time::RealNow();
    co_await StartResponseTimeout(patienceSeconds);
}

Sequence QuendarAbTest::StartResponseTimeout(float duration) {
    co_await RealSeconds(duration);
    SetAbTestGroup(defaultGroup);
    LogEventRemoveUsers(true);
}

void QuendarAbTest::LogEventRemoveUsers(bool excludeUser) {
    QDPAnalytics::LogEvent(QDPAnalytics::gameTargets, "removeUsers", Value::Map{{"excludeUser", excludeUser}}, false,
                           false);
}
