/*
 * Switches on the highlight whose index equals the current language's number and switches off the
 * rest, once at start and again on request, so a change of language must be followed by a call.
 */
#include "frontend/settings/LanguageButtonHighlights.h"

#include "engine/Engine.h"
#include "foundation/localisation/LocManager.h"

void LanguageButtonHighlights::Describe(Schema<LanguageButtonHighlights>& schema) {
    schema.Field("selectedHighlights", &LanguageButtonHighlights::selectedHighlights)
        .Method("UpdateLanguageButtonHighlights", &LanguageButtonHighlights::UpdateLanguageButtonHighlights);
}
REGISTER_TYPE(LanguageButtonHighlights);

void LanguageButtonHighlights::UpdateLanguageButtonHighlights() {
    for (int i = 0; i < Count(selectedHighlights); ++i) {
        selectedHighlights[i]->SetActive(i == ToInt(LocManager::instance->currentLanguage));
    }
}
