/*
 * Gives other code one Instance through which the form is opened, queried and answered.
 */
#pragma once

#include "engine/scene/Component.h"

/// The form that asks whether ads may be personalised.
class ConsentPopup final : public Component {
public:
    static void Describe(Schema<ConsentPopup>& schema);

    void SetActive(bool state);
    bool IsActive() const { return panel->Active(); }
    void OnAgreeButtonPress() { Answer(true); }
    void OnNoThanksButtonPress() { Answer(false); }

    static inline Ref<ConsentPopup> Instance;

private:
    void OnCreate() override;
    void Answer(bool gaveConsent);

    // Must be set before OnCreate runs, which hides it at once.
    Ref<Object> panel;
};
