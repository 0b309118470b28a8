/*
 * Lists the raft reference and both flags under their text names and registers the component type.
 */
#include "devtools/prototypes/WaterTransition.h"

#include "engine/Engine.h"

void WaterTransition::Describe(Schema<WaterTransition>& schema) {
    schema.Field("myraft", &WaterTransition::myraft)
        .Field("downward", &WaterTransition::downward)
        .Field("waterfalljump", &WaterTransition::waterfalljump);
}
REGISTER_TYPE(WaterTransition);
