#pragma once

#include "engine/scene/Component.h"

/// A rock that drops down the cliff face along its own down axis.
class FallingRock final : public Component {
public:
    static void Describe(Schema<FallingRock>& schema);

private:
    void OnFrame() override;

    float fallSpeed = 6;  ///< Units a second.
};

/// Bobs up and down in the water below the cliff; a coin bobs a third as far.
class Croc final : public Component {
public:
    static void Describe(Schema<Croc>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    bool coin = false;
    Vec3 origPos;
    float speed = 2;  ///< Radians of the bob a second.
};
