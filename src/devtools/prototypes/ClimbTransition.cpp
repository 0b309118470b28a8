/*
 * Holds the course's side of a climb: the volume names the change of mode and the rocks that go
 * with it, and CliffGame calls Begin as the climb starts.
 */
#include "devtools/prototypes/ClimbTransition.h"

#include "engine/Engine.h"

void CimbingKitsMan::Describe(Schema<CimbingKitsMan>& schema) {
    schema.Field("myRocks", &CimbingKitsMan::myRocks).Method("Begin", &CimbingKitsMan::Begin);
}
REGISTER_TYPE(CimbingKitsMan);

void CimbingKitsMan::Begin() {
    // Each entry must be set, since it is used without a check.
    for (const Ref<Object>& rock : myRocks) {
        rock->SetActive(true);
    }
}

void ClimbTransition::Describe(Schema<ClimbTransition>& schema) {
    schema.Field("myCliffMan", &ClimbTransition::myCliffMan)
        .Field("myGameplayChange", &ClimbTransition::myGameplayChange);
}
REGISTER_TYPE(ClimbTransition);
