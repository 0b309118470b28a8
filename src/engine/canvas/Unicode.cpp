#include "engine/canvas/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

#include "engine/core/Error.h"

namespace {

std::string language = "en";
std::unique_ptr<icu::BreakIterator> lineBreaker;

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

}  // namespace

void Unicode::SetLanguage(std::string_view tag) {
    language = tag;
    lineBreaker.reset();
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
        // Japanese, written without spaces, breaks between phrases rather than between any two characters.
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
    std::vector<bool> starts(text.size());
    int unit = 0;
    for (size_t i = 0; i < text.size(); ++i, unit = units.moveIndex32(unit, 1)) {
        // The standard rules would split Korean words, which reads badly in short texts.
        starts[i] = i > 0 && lineBreaker->isBoundary(unit) && !(IsHangul(text[i - 1]) && IsHangul(text[i])) &&
                    !(japanese && SplitsAJapanesePhrase(text[i - 1], text[i]));
    }
    return starts;
}
