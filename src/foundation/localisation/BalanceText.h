#pragma once

#include <cstdint>
#include <string>

/// A balance as the wallet's counters show it, in the spoken language: in full up to 99999, then in at most four
/// characters, such as "250K", "1.2M" or "2.1B" ("2,1B" where a comma separates decimals). It is rounded down, so it
/// never shows more than is held.
std::string BalanceText(int64_t amount);
