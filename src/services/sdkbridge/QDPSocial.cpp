/*
 * Forwards sign-in, score and achievement calls to the SDK's social service. SignIn and SignOut
 * keep their callback for the delegate, which runs it when the SDK's message arrives. The
 * leaderboard and achievement screens first check that they can be reached, and otherwise the
 * notice canvas is put up.
 */
#include "services/sdkbridge/QDPSocial.h"

#include "engine/Engine.h"
#include "services/sdkbridge/QDPCore.h"
#include "services/sdkbridge/QDPService.h"

namespace {

QDPService social("QDPSocial", "getSocial");

std::function<void(bool)> onSignIn;
std::function<void()> onSignOut;

void ShowNotConnected() {
    Instantiate(Resources::Load<Object>("SocialNotConnectedCanvas"));
}

void ShowIfReachable(std::string_view method, const std::vector<NativeValue>& arguments) {
    // Being signed in is enough even when offline; the notice appears only when both checks fail.
    if (QDPCore::IsOnline() || QDPSocial::IsSignedIn()) {
        social.Call(method, arguments);
    } else {
        ShowNotConnected();
    }
}

}  // namespace

bool QDPSocial::IsSignedIn() {
    return social.Ask<bool>("isSignedIn");
}

void QDPSocial::SignIn(bool force, std::function<void(bool)> onSignInAction) {
    if (QDPCore::IsOnline()) {
        // Offline, the new callback is neither kept nor run, and one kept earlier stays in place.
        onSignIn = std::move(onSignInAction);
        social.Call("signIn", {force});
    } else if (force) {
        ShowNotConnected();
    }
}

void QDPSocial::SignOut(std::function<void()> onSignOutAction) {
    if (QDPCore::IsOnline()) {
        onSignOut = std::move(onSignOutAction);
        social.Call("signOut");
    } else {
        ShowNotConnected();
    }
}

void QDPSocial::SetPlayerScore(int64_t score, const std::string& leaderboardId) {
    social.Call("setPlayerScore", {score, leaderboardId});
}

void QDPSocial::ShowLeaderboard(const std::optional<std::string>& leaderboardId) {
    // Without an id the argument is an empty value, still passed so that the call has one argument
    // either way.
    ShowIfReachable("showLeaderboard", {leaderboardId ? NativeValue(*leaderboardId) : NativeValue()});
}

void QDPSocial::ReportProgress(const std::string& achievementId, double progress) {
    social.Call("reportProgress", {achievementId, progress});
}

void QDPSocial::ShowAchievements() {
    ShowIfReachable("showAchievements", {});
}

/// Receives the SDK's messages about signing in and out.
class SocialDelegate final : public Component {
public:
    static void Describe(Schema<SocialDelegate>& schema) {
        schema.Method("OnSocialSignInSuccess", &OnSocialSignInSuccess)
            .Method("OnSocialSignInFail", &OnSocialSignInFail)
            .Method("OnSocialSignOut", &OnSocialSignOut);
    }

private:
    // Success and failure share one callback, told apart by its argument.
    static void OnSocialSignInSuccess(const std::string&) { RunKept(onSignIn, true); }
    static void OnSocialSignInFail(const std::string&) { RunKept(onSignIn, false); }
    static void OnSocialSignOut(const std::string&) { RunKept(onSignOut); }
};

REGISTER_TYPE(SocialDelegate);
