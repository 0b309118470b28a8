#pragma once

#include <cstdint>
#include <string>

/// A balance as the wallet's counters show it, in the spoken language: in full up to 99999, then in at most four
/// characters, such as "250K", "1.2M" or "2.1B" ("2,1B" where a comma separates decimals). It is rounded down, so it
/// never shows more than is held.
std::string BalanceText(int64_t amount);

/// A whole number with its thousands grouped as the spoken language groups them, such as "12,345", "12.345" or
/// "12 345", and at least `digits` digits.
std::string GroupedNumber(int64_t amount, int digits = 1);
