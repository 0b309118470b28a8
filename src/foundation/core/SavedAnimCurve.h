#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

/// A tuning curve kept as a settings asset.
class SavedAnimCurve final : public Asset {
public:
    static void Describe(Schema<SavedAnimCurve>& schema);

    float Evaluate(float time) const { return curve.Evaluate(time); }
    bool IsTimePastEnd(float time) const { return time > curve.EndTime(); }

    Curve curve;
};
