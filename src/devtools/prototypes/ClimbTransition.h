#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Switches on its falling rocks once the climber reaches the face they fall down.
class CimbingKitsMan final : public Component {
public:
    static void Describe(Schema<CimbingKitsMan>& schema);

    void Begin();

private:
    std::vector<Ref<Object>> myRocks;  ///< Authored inactive.
};

/// A volume of the cliff course, tagged "WaterTransition", that starts a climb or a jump off the face.
class ClimbTransition final : public Component {
public:
    NESTED_ENUM(GameplayChange, GC_Climg, GC_Vine, GC_Midair);

    static void Describe(Schema<ClimbTransition>& schema);

    Ref<CimbingKitsMan> myCliffMan;
    GameplayChange myGameplayChange = GameplayChange::GC_Climg;
};
