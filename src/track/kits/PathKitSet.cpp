/*
 * Ties the catalogue's members to the field names used in level data, and sorts the separate kit
 * lists by set piece. KitsOf is how PathKitManager reaches those lists, both to load them and to
 * fill its pools. It hands out references into the set, so the result must not outlive the set,
 * and a change made through it changes the catalogue.
 */
#include "track/kits/PathKitSet.h"

#include "engine/Engine.h"

// The modifiable probability and the id are left out on purpose of the data, as PathKitManager
// works them out afresh whenever it loads the set.
void PathKitWithDifficulty::Describe(Schema<PathKitWithDifficulty>& schema) {
    schema.Field("kit", &PathKitWithDifficulty::kit)
        .Field("guaranteeSpawn", &PathKitWithDifficulty::guaranteeSpawn)
        .Field("difficulties", &PathKitWithDifficulty::difficulties)
        .Field("relativeProbability", &PathKitWithDifficulty::relativeProbability);
}

void ExplicitKit::Describe(Schema<ExplicitKit>& schema) {
    schema.Field("kit", &ExplicitKit::kit)
        .Field("okitIndex", &ExplicitKit::okitIndex)
        .Field("nextKitIndices", &ExplicitKit::nextKitIndices);
}

// The quoted names are what the data is matched by, so each must stay paired with its member. The
// music members are declared through SoundField, although they are plain strings in the class.
void PathKitSet::Describe(Schema<PathKitSet>& schema) {
    schema.Field("tutorialInputLock", &PathKitSet::tutorialInputLock)
        .Field("startBufferKits", &PathKitSet::startBufferKits)
        .Field("tutorialKit", &PathKitSet::tutorialKit)
        .Field("tutorialFTUEKit", &PathKitSet::tutorialFTUEKit)
        .Field("preBufferKits", &PathKitSet::preBufferKits)
        .Field("preBufferKitLengths", &PathKitSet::preBufferKitLengths)
        .Field("preBufferKitHeightOffsets", &PathKitSet::preBufferKitHeightOffsets)
        .Field("genericKits", &PathKitSet::genericKits)
        .Field("numberOfVeryEasyKits", &PathKitSet::numberOfVeryEasyKits)
        .Field("useExplicitOrder", &PathKitSet::useExplicitOrder)
        .Field("explicitKits", &PathKitSet::explicitKits)
        .Field("endKit", &PathKitSet::endKit)
        .Field("forceMinigameType", &PathKitSet::forceMinigameType)
        .Field("useExplicitWaterfallOrder", &PathKitSet::useExplicitWaterfallOrder)
        .Field("stampedeEscapeKits", &PathKitSet::stampedeEscapeKits)
        .Field("downhillRaftingKits", &PathKitSet::downhillRaftingKits)
        .Field("cliffClimbKits", &PathKitSet::cliffClimbKits)
        .Field("stampedeEscapeEntranceKits", &PathKitSet::stampedeEscapeEntranceKits)
        .Field("downhillRaftingEntranceKits", &PathKitSet::downhillRaftingEntranceKits)
        .Field("cliffClimbEntranceKits", &PathKitSet::cliffClimbEntranceKits)
        .Field("stampedeEscapeExitKits", &PathKitSet::stampedeEscapeExitKits)
        .Field("downhillRaftingExitKits", &PathKitSet::downhillRaftingExitKits)
        .Field("cliffClimbExitKits", &PathKitSet::cliffClimbExitKits)
        .Field("downhillRaftingAltKitEntrance", &PathKitSet::downhillRaftingAltKitEntrance)
        .Field("cliffClimbAltKitEntrance", &PathKitSet::cliffClimbAltKitEntrance)
        .Field("downhillRaftingAltKitExit", &PathKitSet::downhillRaftingAltKitExit)
        .Field("cliffClimbAltKitExit", &PathKitSet::cliffClimbAltKitExit)
        .SoundField("normalMusic", &PathKitSet::normalMusic)
        .SoundField("climbMusic", &PathKitSet::climbMusic)
        .SoundField("waterfallMusic", &PathKitSet::waterfallMusic)
        .SoundField("stampedeMusic", &PathKitSet::stampedeMusic);
}
REGISTER_TYPE(PathKitSet);

// The members of the result are filled by position: entrances, bodies, exits, then the two
// alternative lists. Entrances and exits share a type, so swapping them would still compile.
PathKitSet::SetPieceKits PathKitSet::KitsOf(MinigameType setPiece) {
    switch (setPiece) {
        case MinigameType::StampedeEscape:
            // Leaves both alternative pointers null, which tells callers to skip those lists.
            return {stampedeEscapeEntranceKits, stampedeEscapeKits, stampedeEscapeExitKits};
        case MinigameType::DownhillRafting:
            // The alternative lists have to come as a pair, because callers test altEntrances
            // alone and then dereference both.
            return {downhillRaftingEntranceKits, downhillRaftingKits, downhillRaftingExitKits,
                    &downhillRaftingAltKitEntrance, &downhillRaftingAltKitExit};
        case MinigameType::CliffCimb:
            return {cliffClimbEntranceKits, cliffClimbKits, cliffClimbExitKits, &cliffClimbAltKitEntrance,
                    &cliffClimbAltKitExit};
        // Also catches a type that is added to the enum without a case here.
        default: throw Error("{} is not a set piece", setPiece);
    }
}
