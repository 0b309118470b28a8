/*
 * Fetches one text of the current language, fills in its placeholders and leaves it to the derived
 * class to show. This happens at start, when the text's number or its substitutes are set, and
 * when LocManager refreshes its labels.
 */
#include "foundation/localisation/UILocLabelBase.h"

#include "engine/Engine.h"

void UILocLabelBase::Describe(Schema<UILocLabelBase>& schema) {
    schema.Field("isTranslated", &UILocLabelBase::isTranslated)
        .Field("overrideFont", &UILocLabelBase::overrideFont)
        .Field("csvLineNo", &UILocLabelBase::csvLineNo)
        .Field("substituteStrings", &UILocLabelBase::substituteStrings)
        .Method("Refresh", &UILocLabelBase::Refresh);
}

void UILocLabelBase::OnCreate() {
    if (!IsTextInitialised()) {
        Init();
    }
}

void UILocLabelBase::SetCSVLineNo(LocIDs id) {
    csvLineNo = id;
    Refresh();
}

void UILocLabelBase::SetSubstituteStrings(std::vector<std::string> strings, bool refreshText) {
    substituteStrings = std::move(strings);
    if (refreshText) {
        Refresh();
    }
}

void UILocLabelBase::Refresh() {
    // A label that is set before its scene's manager exists is refreshed when the manager starts.
    if (!isTranslated || !LocManager::instance) {
        return;
    }
    std::string text;
    if (!LocManager::instance->Get(ToInt(csvLineNo), text)) {
        Log::Error("Invalid loc text on '{} CSV Line No '{}')", Owner()->name, ToInt(csvLineNo));
        // The object keeps what it showed before.
        return;
    }
    if (text.empty()) {
        text = DefaultText();
    }
    // Refresh is public and may be called before OnCreate, so it does the setup itself if needed.
    if (!IsTextInitialised()) {
        Init();
    }
    if (overrideFont) {
        const LocManager::FontOverride* fontOverride = LocManager::instance->GetOverrideFont();
        // A language without an override passes a default one, which has no font, so that a label
        // changed for another language gets its own look back.
        OverrideFont(fontOverride ? *fontOverride : LocManager::FontOverride{});
    }
    // With "3" and "10", "[0]/[1]" becomes "3/10". A placeholder without a value stays as written.
    for (size_t i = 0; i < substituteStrings.size(); ++i) {
        text = ReplaceAll(text, fmt::format("[{}]", i), substituteStrings[i]);
    }
    SetTextContent(text);
}
