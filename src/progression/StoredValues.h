#pragma once

#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/settings/PrefKeys.h"

/// The numbers of a comma list, exactly `count` of them: a missing or unreadable one is 0, and extra ones are dropped.
std::vector<int> ParseIntList(std::string_view text, int count);

/// A date kept as text; the earliest date, which stands for "never", when there is none to read.
DateTime StoredDate(PlayerPrefStrings key);
