/*
 * Truncates seconds and splits them into padded fields, so 3725.9 becomes "01:02:05".
 */
#include "frontend/store/Countdown.h"

#include <fmt/core.h>

#include "engine/core/Math.h"

std::string TimeFormattedString(float seconds) {
    const int whole = std::max(TruncateToInt(seconds), 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
