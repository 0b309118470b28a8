#pragma once

#include <string>

/// Whole seconds as "HH:MM:SS". The hours are not capped, and a time that has passed reads as zero.
std::string TimeFormattedString(float seconds);
