/*
 * Holds the table of texts, decides which language is spoken, and hands out texts and font
 * overrides. OnCreate picks the language and parses the table, and OnStart then applies the
 * language through SetLanguage, which refreshes the labels. While they refresh, the labels call
 * back into Get and GetOverrideFont, which both go by currentLanguage. A change of language
 * reaches the store only through SaveLanguageSelection.
 */
#include "foundation/localisation/LocManager.h"

#include "engine/Engine.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Unicode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "foundation/localisation/UILocLabelBase.h"

namespace {

constexpr std::string_view languageKey = "CurrentLanguage";

/// By LocLanguages.
constexpr std::string_view languageTags[] = {"en", "pt", "zh-Hans", "zh-Hant", "fr", "de",   "it",
                                             "ja", "ko", "ru",      "es",      "tr", "es-MX"};

/// Chinese needs a script, which only the country gives away.
std::string DeviceLanguageTag() {
    const std::string& country = Device::facts.country;
    if (Device::facts.language == "zh") {
        if (country == "CN" || country == "SG") {
            return "zh-Hans";
        }
        if (country == "TW" || country == "HK" || country == "MO") {
            return "zh-Hant";
        }
    }
    // Chinese from a country not listed above stays "zh", which matches no tag, so DeviceLanguage
    // settles on English.
    return Device::facts.language;
}

LocLanguages DeviceLanguage() {
    const std::string tag = DeviceLanguageTag();
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        if (At(languageTags, language) == tag) {
            return language;
        }
    }
    return LocLanguages::English;
}

LocLanguages ChosenLanguage() {
    // A missing entry reads as -1. Like a stored number that names no language, it fails the check
    // below and leaves the choice to the device.
    const auto stored = static_cast<LocLanguages>(Store::GetInt(languageKey, -1));
    return Contains(EnumValues<LocLanguages>(), stored) ? stored : DeviceLanguage();
}

}  // namespace

void Lettering::Describe(Schema<Lettering>& schema) {
    schema.Field("outline", &Lettering::outline).Field("shadow", &Lettering::shadow);
}

void LocManager::FontOverride::Describe(Schema<FontOverride>& schema) {
    schema.Field("language", &FontOverride::language)
        .Field("font", &FontOverride::font)
        .Field("tmpFont", &FontOverride::tmpFont)
        .Field("normalMaterial", &FontOverride::normalMaterial)
        .Field("strokedMaterial", &FontOverride::strokedMaterial)
        .Field("underlinedMaterial", &FontOverride::underlinedMaterial)
        .Field("fontSizePercentage", &FontOverride::fontSizePercentage)
        .Field("tmpFontSizePercentage", &FontOverride::tmpFontSizePercentage);
}

void LocManager::Describe(Schema<LocManager>& schema) {
    schema.Field("stringsText", &LocManager::stringsText)
        .Field("fontOverrides", &LocManager::fontOverrides)
        .Method("SetLanguage", &LocManager::SetLanguage)
        .Method("SaveLanguageSelection", &LocManager::SaveLanguageSelection);
}

REGISTER_TYPE(LocManager);

// Makes one entry of each line that is not blank and drops its first cell, the key. Blank lines
// leave no entry, so the numbers that Get takes count the kept lines only: with one blank line
// above it, the text on the fourth line of the table is number 3.
std::vector<LocManager::LanguageStrings> LocManager::Parse(std::string_view table) {
    const std::vector<std::string> lines = Split(ReplaceAll(table, "\r\n", "\n"), "\n");
    std::vector<LanguageStrings> texts;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (Trim(line).empty() && line != " ") {
            continue;
        }
        const size_t keyEnd = line.find('\t');
        // A line without a tab is kept whole as a single cell, so the check below refuses it and
        // shows it in the error.
        texts.push_back(Split(keyEnd == std::string_view::npos ? line : line.substr(keyEnd + 1), "\t"));
        // Cells beyond the last language are accepted and left unread, but with fewer a lookup by
        // language would run past the end.
        if (Count(texts.back()) < EnumCount<LocLanguages>()) {
            throw Error("Error parsing '{}.csv' line {}: Incorrect number of columns (has {}, expected {}\n{}",
                        locFileName, i, texts.back().size(), EnumCount<LocLanguages>(), line);
        }
    }
    return texts;
}

void LocManager::OnCreate() {
    Log::Info("Loc manager awake");
    if (instance) {
        throw Error("Singleton instance already created");
    }
    instance = this;
    // Known before any start, for the screens that fetch a text as soon as they are enabled.
    currentLanguage = ChosenLanguage();
    // A table set on the component goes before the one in the resources.
    const Ref<TextAsset> table = stringsText ? stringsText : Resources::Load<TextAsset>(locFileName);
    if (!table) {
        throw Error("Could not open CSV file Resources/{}", locFileName);
    }
    allText = Parse(table->text);
}

void LocManager::OnStart() {
    SetLanguage(currentLanguage);
}

// Numbers start at 1, so 1 reads the first entry and the entry count reads the last, while 0 is
// refused.
bool LocManager::Get(int csvLineNo, std::string& output) const {
    const bool valid = csvLineNo >= 1 && csvLineNo <= Count(allText);
    output = valid ? At(allText[csvLineNo - 1], currentLanguage) : "";
    return valid;
}

std::string LocManager::Get(int csvLineNo) const {
    std::string text;
    Get(csvLineNo, text);
    return text;
}

void LocManager::SetLanguage(LocLanguages language) {
    // The tag and currentLanguage both have to be set before the refresh, because the labels
    // choose their text by the one and may upper-case through Unicode while it runs.
    Unicode::SetLanguage(At(languageTags, language));
    currentLanguage = language;
    RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() {
    Store::SetInt(languageKey, ToInt(currentLanguage));
    Store::Flush();
}

const LocManager::FontOverride* LocManager::GetOverrideFont() const {
    // If two overrides name the same language, the first in the list is used.
    const auto found = std::ranges::find(fontOverrides, currentLanguage, &FontOverride::language);
    return found == fontOverrides.end() ? nullptr : &*found;
}

void LocManager::RefreshAllLocalizedText() {
    // The search starts at this manager's own object, so a label elsewhere in the scene is not
    // refreshed by a change of language.
    for (const Ref<UILocLabelBase>& label : Owner()->GetAllInChildren<UILocLabelBase>(Search::All)) {
        Guarded(*label, "Refresh", [&] { label->Refresh(); });
    }
}
