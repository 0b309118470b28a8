/*
 * Cuts, trims, replaces, changes case and parses numbers. Trim returns a view into its input, so
 * that text must stay alive; the other text functions return new strings. The number parsers share
 * ParseNumber, which gives no value for malformed or out-of-range text.
 */
#include "engine/core/Strings.h"

#include <charconv>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and
    // fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    const bool whole = result.ec == std::errc() && result.ptr == end;
    // std::from_chars accepts "inf" and "nan" for floating types; they are refused here.
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find_first_of(separators)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "", and
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = Split(text, separators);
    std::erase(pieces, "");
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(space)));
    // For blank text the search returns npos, and adding 1 wraps it to 0, giving an empty view.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty pattern would match at the start forever. Inserted text is not searched again:
    // replacing "aa" with "a" in "aaa" gives "aa".
    for (size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}
