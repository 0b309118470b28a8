#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Animator;
class Character;
class SkinnedMeshRenderer;

/// The root of a costume's model: names the parts that the runner and the menu need.
class CostumeItem final : public Component {
public:
    /// The notification bone of the model enabled last.
    static inline Ref<Object> notificationTransformGlobal;

    static void Describe(Schema<CostumeItem>& schema);

    Ref<Animator> animator;
    Ref<Object> mesh;
    Ref<Object> weapon;
    Ref<Object> menuHeldItem;
    Ref<SkinnedMeshRenderer> bodySkinRenderer;
    Ref<SkinnedMeshRenderer> headSkinRenderer;
    std::vector<Ref<Object>> objectsNotToUseInUltiShell;
    std::vector<Ref<Object>> waterfallFX;
    Ref<Object> minigameAnimFXParentPoint;
    Ref<Object> notificationTransform;
    Ref<Character> rootMotionCharacter;

private:
    void OnCreate() override;
    void OnEnable() override;
};
