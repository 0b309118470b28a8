#pragma once

#include "engine/scene/Component.h"

class Character;

/// A blob shadow that lies on the ground under its target.
class DropShadow final : public Component {
public:
    static void Describe(Schema<DropShadow>& schema);

    void Init(Ref<Character> newTarget);

    /// While both are set, the shadow only follows this object's x and z.
    Ref<Object> targetTransformXZAxis;
    bool trackTransformXZAxis = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void PlaceOnGround();

    Ref<Object> art;
    Ref<Object> targetTrans;
    float scaleMultiplier = 0.1f;  ///< Shrink for each unit of height.
    float minScale = 0.2f;
    bool shadowIsStupid = false;  ///< Stays at the runner's feet unless they are under the ground.
    bool fireOnce = false;
    bool scaleOnDist = false;

    Ref<Character> targetCharacter;
};
