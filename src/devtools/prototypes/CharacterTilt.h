#pragma once

#include "engine/scene/Component.h"

/// Rocks a prototype's rider from side to side, or swings it on a vine.
class CharacterTilt final : public Component {
public:
    static void Describe(Schema<CharacterTilt>& schema);

    bool isVine = false;
    float speed = 2;  ///< Radians of the swing a second.

private:
    void OnStart() override;
    void OnFrame() override;

    float maxRotation = 45;  ///< Degrees of roll.
    float vineRot = 0;       ///< Degrees of yaw on a vine.
};
