/*
 * Lays curve values for a given time over a camera's position, heading and field of view; only the
 * field of view curve may be left out.
 */
#include "hazards/setpieces/AdditiveCutsceneCurves.h"

#include "engine/Engine.h"
#include "foundation/core/SavedAnimCurve.h"

void AdditiveCutsceneCurves::Describe(Schema<AdditiveCutsceneCurves>& schema) {
    schema.Field("xPos", &AdditiveCutsceneCurves::xPos)
        .Field("yPos", &AdditiveCutsceneCurves::yPos)
        .Field("zPos", &AdditiveCutsceneCurves::zPos)
        .Field("xRot", &AdditiveCutsceneCurves::xRot)
        .Field("yRot", &AdditiveCutsceneCurves::yRot)
        .Field("zRot", &AdditiveCutsceneCurves::zRot)
        .Field("wRot", &AdditiveCutsceneCurves::wRot)
        .Field("fov", &AdditiveCutsceneCurves::fov);
}

Vec3 AdditiveCutsceneCurves::GetPos(Vec3 basePos, Quat rot, float time) const {
    // Turning the offset by rot makes the position curves count along its axes, not the world's.
    return basePos + rot * Vec3(xPos->Evaluate(time), yPos->Evaluate(time), zPos->Evaluate(time));
}

Quat AdditiveCutsceneCurves::GetRot(Quat baseRot, float time) const {
    const Quat rotOffset(wRot->Evaluate(time), xRot->Evaluate(time), yRot->Evaluate(time), zRot->Evaluate(time));
    // The base pitch and roll are dropped, so both come from the curves alone.
    return AngleAxis(ToEuler(baseRot).y, Axis::up) * rotOffset;
}

float AdditiveCutsceneCurves::GetFoV(float baseFoV, float time) const {
    return baseFoV + (fov ? fov->Evaluate(time) : 0);
}

bool AdditiveCutsceneCurves::IsFinished(float time) const {
    // The z curve decides the end for all of them.
    return zPos->IsTimePastEnd(time);
}
