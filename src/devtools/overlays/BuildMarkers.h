#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

// Markers that a developer puts on objects in the editor's scenes, for what the build keeps or leaves out.

/// Removes its object from any build that it is in: for what only the editor's own scenes need.
class DisableForFinal final : public Component {
public:
    static void Describe(Schema<DisableForFinal>&) {}

private:
    void OnCreate() override;
};

/// Names, in the log, objects that a scene refers to only so that they are built.
class ForceIncludeObjectInBuild final : public Component {
public:
    static void Describe(Schema<ForceIncludeObjectInBuild>& schema);

private:
    void OnStart() override;

    std::vector<Ref<Object>> thingsToForceInclude;
};

/// What a lane change looks like at a difficulty, drawn only in the editor. It removes itself from a running game.
class LaneChangeGizmo final : public Component {
public:
    static void Describe(Schema<LaneChangeGizmo>& schema);

private:
    void OnCreate() override { DestroyComponent(); }

    CharacterType character = CharacterType::Dravik;
    Difficulty difficulty = Difficulty::VeryEasy;
    float laneWidth = 2.5f;
};
