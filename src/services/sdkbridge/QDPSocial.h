#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// The SDK's game services. What needs the network and finds none shows a notice.
class QDPSocial {
public:
    static bool IsSignedIn();
    /// Without `force`, being offline passes in silence.
    static void SignIn(bool force, std::function<void(bool)> onSignInAction);
    static void SignOut(std::function<void()> onSignOutAction);
    static void SetPlayerScore(int64_t score, const std::string& leaderboardId);
    static void ShowLeaderboard(const std::optional<std::string>& leaderboardId);
    static void ReportProgress(const std::string& achievementId, double progress);
    static void ShowAchievements();
};
