/*
 * Shows the running combo. SetCombo writes the number, reason and colours and stamps the time, and
 * OnFrame turns the time since that stamp into a wobble. The haveCombo flag decides whether a hit
 * starts the display or adds to it, and ComboLost clears it. The object hides itself at creation,
 * and the first SetCombo brings it up.
 */
#include "ui/hud/ComboUI.h"

#include <cmath>
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/UILocLabelBase.h"

void ComboUI::Describe(Schema<ComboUI>& schema) {
    schema.Field("comboNumberText", &ComboUI::comboNumberText)
        .Field("comboReasonText", &ComboUI::comboReasonText)
        .Field("animator", &ComboUI::animator)
        .Field("textToColour", &ComboUI::textToColour)
        .Field("colourOverComboTop", &ComboUI::colourOverComboTop)
        .Field("colourOverComboBottom", &ComboUI::colourOverComboBottom)
        .Field("colourOverComboFace", &ComboUI::colourOverComboFace)
        .Field("colourOverComboGlow", &ComboUI::colourOverComboGlow)
        .Field("maxColourCombo", &ComboUI::maxColourCombo)
        .Field("comboPivot", &ComboUI::comboPivot)
        .Field("wobbleCurve", &ComboUI::wobbleCurve)
        .Field("wobbleMagnitudeCurve", &ComboUI::wobbleMagnitudeCurve)
        .Field("wobbleSpeedCurve", &ComboUI::wobbleSpeedCurve);
}
REGISTER_TYPE(ComboUI);

void ComboUI::OnCreate() {
    instance = this;
    // The starting rotation is kept because OnFrame replaces only z and writes x and y back as
    // they were.
    eulerAngles = comboPivot->LocalEuler();
    Owner()->SetActive(false);
}

void ComboUI::SetCombo(int combo, LocIDs reasonText) {
    if (haveCombo) {
        animator->SetTrigger("Add");
    } else {
        // ComboLost leaves the object active, so turning it on alone would change nothing; going
        // off first gives each new combo a fresh activation.
        Owner()->SetActive(false);
        Owner()->SetActive(true);
    }
    // The label runs one behind the count: a combo of 5 shows 4.
    comboNumberText->SetNumber(combo - 1);
    comboReasonText->Owner()->SetActive(reasonText != LocIDs::None);
    if (reasonText != LocIDs::None) {
        comboReasonText->SetCSVLineNo(reasonText);
    }
    // With a maximum of 10, a combo of 5 gives 0.5, and one of 12 gives 1.2, as nothing here caps
    // it. Without the casts, integer division would give 0 for everything below 10.
    Recolour(static_cast<float>(combo) / static_cast<float>(maxColourCombo));
    lastComboTime = Time::Now();
    haveCombo = true;
}

void ComboUI::Recolour(float heat) {
    for (size_t i = 0; i < textToColour.size(); ++i) {
        Label& label = *textToColour[i];
        label.gradientTop = At(colourOverComboTop, i).Evaluate(heat);
        label.gradientBottom = At(colourOverComboBottom, i).Evaluate(heat);
        label.faceColour = At(colourOverComboFace, i).Evaluate(heat);
        label.shadowColour = At(colourOverComboGlow, i).Evaluate(heat);
    }
}

void ComboUI::ComboLost() {
    animator->SetTrigger("ComboLost");
    haveCombo = false;
}

void ComboUI::OnFrame() {
    constexpr float leastVisibleTurn = 0.1f;
    const float age = Time::Now() - lastComboTime;
    // The speed curve stretches the age before the wobble curve is read: at 0.5 seconds with speed
    // 4 it is read at 2. A value of 0.5 there, with magnitude 6, turns the pivot 3 degrees.
    const float angle = wobbleCurve.Evaluate(age * wobbleSpeedCurve.Evaluate(age)) * wobbleMagnitudeCurve.Evaluate(age);
    // Compared with the last angle applied, not the last one computed, so slow drift adds up until
    // it is worth a write.
    if (std::abs(angle - eulerAngles.z) > leastVisibleTurn) {
        eulerAngles.z = angle;
        comboPivot->SetLocalEuler(eulerAngles);
    }
}
