#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Rect;

/// Pans a row of elements for ever: the one that leaves at one side comes back at the other.
class LoopingScroll final : public Component {
public:
    static void Describe(Schema<LoopingScroll>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Ref<Rect>> children;  ///< From left to right.
    float spacing = 0;
    float panSpeed = 0;  ///< Canvas units a second, to the right.

    float childWidth = 0;
    std::vector<float> offsetsFromCenter;
};

/// Scrolls the texture of an image.
class UIScrollingUV final : public Component {
public:
    static void Describe(Schema<UIScrollingUV>& schema);

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Ref<Image> targetImage;
    bool autoScroll = false;
    Vec2 scrollValue;  ///< Added at each fixed step.
    Vec2 scrollRate;   ///< A second; it sets `scrollValue` while `autoScroll` is on.
};

/// Spins its object at a steady rate.
class SpriteRotator final : public Component {
public:
    NESTED_ENUM(Space, Self, World);

    static void Describe(Schema<SpriteRotator>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    void Turn(float seconds);

    Vec3 rotateSpeed{0, 0, -360};  ///< Degrees a second.
    bool randomOffset = false;
    Space space = Space::Self;
};
