#pragma once

#include "engine/scene/Component.h"

/// Marks the button of the language that is in use.
class LanguageButtonHighlights final : public Component {
public:
    static inline Ref<LanguageButtonHighlights> instance;

    static void Describe(Schema<LanguageButtonHighlights>& schema);

    void UpdateLanguageButtonHighlights();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateLanguageButtonHighlights(); }

    std::vector<Ref<Object>> selectedHighlights;  ///< By language.
};
