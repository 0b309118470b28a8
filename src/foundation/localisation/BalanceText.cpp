#include "foundation/localisation/BalanceText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/canvas/Unicode.h"

namespace {

constexpr int64_t longestInFull = 99999;

/// The languages that write a decimal comma; Mexican Spanish writes a point.
constexpr std::array<std::string_view, 7> decimalCommaLanguages = {"pt", "fr", "de", "it", "ru", "es", "tr"};

/// The languages that group thousands with a point, and those that group them with a no-break space; the others use a
/// comma.
constexpr std::array<std::string_view, 5> groupPointLanguages = {"pt", "de", "it", "es", "tr"};
constexpr std::array<std::string_view, 2> groupSpaceLanguages = {"ru", "fr"};

bool SpokenIn(std::span<const std::string_view> languages) {
    return std::ranges::find(languages, Unicode::Language()) != languages.end();
}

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
    return fmt::format("{}{}{}{}", whole, SpokenIn(decimalCommaLanguages) ? ',' : '.', tenth, unit.letter);
}

std::string GroupedNumber(int64_t amount, int digits) {
    constexpr int groupSize = 3;
    const std::string_view separator = SpokenIn(groupPointLanguages)   ? "."
                                       : SpokenIn(groupSpaceLanguages) ? "\u00a0"
                                                                       : ",";
    const std::string sign = amount < 0 ? "-" : "";
    std::string text = fmt::format("{:0{}}", amount < 0 ? -amount : amount, digits);
    for (int at = static_cast<int>(text.size()) - groupSize; at > 0; at -= groupSize) {
        text.insert(static_cast<size_t>(at), separator);
    }
    return sign + text;
}
