#include "engine/canvas/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

#include "engine/core/Error.h"

namespace {

std::string language = "en";
std::unique_ptr<icu::BreakIterator> lineBreaker, wordBreaker;

icu::Locale CurrentLocale() {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(language, status);
}

bool IsHangul(char32_t character) {
    return ublock_getCode(static_cast<UChar32>(character)) == UBLOCK_HANGUL_SYLLABLES;
}

bool IsJapanese() {
    return std::string_view(CurrentLocale().getLanguage()) == "ja";
}

bool IsChinese() {
    return std::string_view(CurrentLocale().getLanguage()) == "zh";
}

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

/// The phrase dictionary misses some words and splits them. Hiragana after a kanji are its ending or its particle, and
/// the honorific お or ご belongs to the kanji after it, so neither pair ever begins a phrase.
bool SplitsAJapanesePhrase(char32_t before, char32_t character) {
    const UScriptCode script = ScriptOf(character);
    return (script == USCRIPT_HIRAGANA && ScriptOf(before) == USCRIPT_HAN) ||
           (script == USCRIPT_HAN && (before == U'お' || before == U'ご'));
}

/// For each character, whether a Chinese line may begin with it as far as the words go: only where a word begins. The
/// dictionary leaves the characters of a word it does not know, such as a name or a shop's compound, as words of one
/// character each, so a run of those is kept together.
std::vector<bool> ChineseWordStarts(const icu::UnicodeString& units, size_t count) {
    if (!wordBreaker) {
        UErrorCode status = U_ZERO_ERROR;
        wordBreaker.reset(icu::BreakIterator::createWordInstance(CurrentLocale(), status));
        if (U_FAILURE(status)) {
            throw Error("No rules for finding words in '{}': {}", language, u_errorName(status));
        }
    }
    wordBreaker->setText(units);
    std::vector<bool> boundaries(count + 1, true);
    std::vector<bool> hanzi(count);
    int unit = 0;
    for (size_t i = 0; i < count; ++i, unit = units.moveIndex32(unit, 1)) {
        boundaries[i] = i == 0 || wordBreaker->isBoundary(unit);
        hanzi[i] = ScriptOf(static_cast<char32_t>(units.char32At(unit))) == USCRIPT_HAN;
    }
    const auto aloneInItsWord = [&](size_t i) { return hanzi[i] && boundaries[i] && boundaries[i + 1]; };
    std::vector<bool> starts(count, true);
    for (size_t i = 1; i < count; ++i) {
        if (hanzi[i - 1] && hanzi[i]) {
            starts[i] = boundaries[i] && !(aloneInItsWord(i - 1) && aloneInItsWord(i));
        }
    }
    return starts;
}

}  // namespace

void Unicode::SetLanguage(std::string_view tag) {
    language = tag;
    lineBreaker.reset();
    wordBreaker.reset();
}

const std::string& Unicode::Language() {
    return language;
}

std::string Unicode::UpperCase(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(CurrentLocale()).toUTF8String(result);
}

std::u32string Unicode::Decode(std::string_view text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(units.char32At(i));
    }
    return characters;
}

std::vector<bool> Unicode::LineStarts(std::u32string_view text) {
    if (!lineBreaker) {
        UErrorCode status = U_ZERO_ERROR;
        // Strict rules keep a long-vowel mark or a small kana from starting a line, as Japanese readers expect, and
        // Japanese, written without spaces, breaks between phrases rather than between any two characters. Chinese has
        // no such phrases in the rules, and its words are found below.
        icu::Locale locale = CurrentLocale();
        locale.setUnicodeKeywordValue("lb", "strict", status);
        if (IsJapanese()) {
            locale.setUnicodeKeywordValue("lw", "phrase", status);
        }
        lineBreaker.reset(icu::BreakIterator::createLineInstance(locale, status));
        if (U_FAILURE(status)) {
            throw Error("No rules for breaking lines in '{}': {}", language, u_errorName(status));
        }
    }
    icu::UnicodeString units;
    for (const char32_t character : text) {
        units.append(static_cast<UChar32>(character));
    }
    lineBreaker->setText(units);
    const bool japanese = IsJapanese();
    const std::vector<bool> wordStarts =
        IsChinese() ? ChineseWordStarts(units, text.size()) : std::vector<bool>(text.size(), true);
    std::vector<bool> starts(text.size());
    int unit = 0;
    for (size_t i = 0; i < text.size(); ++i, unit = units.moveIndex32(unit, 1)) {
        // The standard rules would split Korean words, which reads badly in short texts.
        starts[i] = i > 0 && lineBreaker->isBoundary(unit) && !(IsHangul(text[i - 1]) && IsHangul(text[i])) &&
                    !(japanese && SplitsAJapanesePhrase(text[i - 1], text[i])) && wordStarts[i];
    }
    return starts;
}
