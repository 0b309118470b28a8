#pragma once

#include <optional>
#include <string>

/// The English name under which game services list an achievement tier. It is used only in the log.
std::optional<std::string> AchievementName(const std::string& achievementID);
