#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class ScrollView;

/// An item of a list that has a `ScrollShrink`.
class ScrollShrinkItem final : public Component {
public:
    static void Describe(Schema<ScrollShrinkItem>& schema);

    /// Through the animator's "Scale" when it has one.
    void SetScale(float scale);

private:
    void OnEnable() override;

    Ref<Animator> anim;
};

/// Shrinks the items of the scroll view beside it as they near its edges.
class ScrollShrink final : public Component {
public:
    NESTED_ENUM(Directions, Horizontal, Vertical);

    static void Describe(Schema<ScrollShrink>& schema);

    /// For a row that a screen adds to the list after it has been set up.
    void Adopt(Ref<ScrollShrinkItem> item);

private:
    void OnEnable() override;
    void OnFrame() override;

    Directions direction = Directions::Horizontal;
    Ref<Animator> leftArrowAnim;
    Ref<Animator> rightArrowAnim;
    float edgeShrinkProximity = 100;  ///< Canvas units.
    float minScale = 0;
    float maxScale = 1;

    Ref<ScrollView> scroll;
    std::vector<Ref<ScrollShrinkItem>> scrollItems;
};
