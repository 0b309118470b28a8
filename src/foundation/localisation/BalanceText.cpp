#include "foundation/localisation/BalanceText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/canvas/Unicode.h"

namespace {

constexpr int64_t longestInFull = 99999;

/// The languages that write a decimal comma; Mexican Spanish writes a point.
constexpr std::array<std::string_view, 7> decimalCommaLanguages = {"pt", "fr", "de", "it", "ru", "es", "tr"};

struct Unit {
    int64_t size;
    char letter;
};
constexpr std::array<Unit, 3> units = {{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

}  // namespace

std::string BalanceText(int64_t amount) {
    if (amount < 0) {
        return "-" + BalanceText(-amount);
    }
    if (amount <= longestInFull) {
        return std::to_string(amount);
    }
    const Unit& unit = *std::ranges::find_if(units, [amount](const Unit& each) { return amount >= each.size; });
    const int64_t whole = amount / unit.size;
    const int64_t tenth = amount % unit.size / (unit.size / 10);
    // A tenth is shown only beside a single digit, as in "1.2M"; "12M" and "250K" need none.
    if (whole >= 10 || tenth == 0) {
        return fmt::format("{}{}", whole, unit.letter);
    }
    const bool comma = std::ranges::find(decimalCommaLanguages, Unicode::Language()) != decimalCommaLanguages.end();
    return fmt::format("{}{}{}{}", whole, comma ? ',' : '.', tenth, unit.letter);
}
