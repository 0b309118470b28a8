/*
 * Registers the marker components with the engine, along with the fields that a scene can fill in.
 * One marker takes its whole object away as soon as it is created, and another writes its list of
 * references to the log at start.
 */
#include "devtools/overlays/BuildMarkers.h"

#include "engine/Engine.h"

void DisableForFinal::OnCreate() {
    Owner()->SetActive(false);
    Owner()->Destroy();
}
REGISTER_TYPE(DisableForFinal);

void ForceIncludeObjectInBuild::Describe(Schema<ForceIncludeObjectInBuild>& schema) {
    schema.Field("thingsToForceInclude", &ForceIncludeObjectInBuild::thingsToForceInclude);
}
REGISTER_TYPE(ForceIncludeObjectInBuild);

void ForceIncludeObjectInBuild::OnStart() {
    for (const Ref<Object>& thing : thingsToForceInclude) {
        // An empty reference is logged as "nothing" instead of being read for a name.
        Log::Info("Force including: {}", thing ? thing->name : "nothing");
    }
}

void LaneChangeGizmo::Describe(Schema<LaneChangeGizmo>& schema) {
    schema.Field("character", &LaneChangeGizmo::character)
        .Field("difficulty", &LaneChangeGizmo::difficulty)
        .Field("laneWidth", &LaneChangeGizmo::laneWidth);
}
REGISTER_TYPE(LaneChangeGizmo);
