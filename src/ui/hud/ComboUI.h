#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "foundation/localisation/LocIDs.h"

#include <vector>

class Animator;
class Label;
class UILocLabelBase;

/// The combo counter, which heats up as the combo grows and wobbles at each hit.
class ComboUI final : public Component {
public:
    static inline Ref<ComboUI> instance;

    static void Describe(Schema<ComboUI>& schema);

    void SetCombo(int combo, LocIDs reasonText);
    void ComboLost();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Recolour(float heat);

    Ref<Label> comboNumberText;
    Ref<UILocLabelBase> comboReasonText;
    Ref<Animator> animator;
    std::vector<Ref<Label>> textToColour;
    std::vector<Gradient> colourOverComboTop;  ///< One gradient a label, in all four lists.
    std::vector<Gradient> colourOverComboBottom;
    std::vector<Gradient> colourOverComboFace;
    std::vector<Gradient> colourOverComboGlow;
    int maxColourCombo = 10;
    Ref<Object> comboPivot;
    Curve wobbleCurve;
    Curve wobbleMagnitudeCurve;  ///< Degrees, by seconds since the last hit.
    Curve wobbleSpeedCurve;

    bool haveCombo = false;
    float lastComboTime = 0.0f;
    Vec3 eulerAngles{0.0f};
};
