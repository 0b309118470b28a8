#pragma once

#include "engine/scene/Object.h"

class SavedAnimCurve;

/// An animated offset, laid over a camera's pose.
struct AdditiveCutsceneCurves {
    static void Describe(Schema<AdditiveCutsceneCurves>& schema);

    Vec3 GetPos(Vec3 basePos, Quat rot, float time) const;
    /// Only the heading of `baseRot` counts.
    Quat GetRot(Quat baseRot, float time) const;
    float GetFoV(float baseFoV, float time) const;
    bool IsFinished(float time) const;

    Ref<SavedAnimCurve> xPos, yPos, zPos;
    Ref<SavedAnimCurve> xRot, yRot, zRot, wRot;
    Ref<SavedAnimCurve> fov;
};
