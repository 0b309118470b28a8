#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// Starts an animator at a random point and speed, so that copies of an object move out of step.
class AnimationStart final : public Component {
public:
    /// A float parameter and the range that it is drawn from.
    struct AnimFloat {
        static void Describe(Schema<AnimFloat>& schema);

        std::string name;
        float minValue = 0;
        float maxValue = 0;
    };

    static void Describe(Schema<AnimationStart>& schema);

private:
    void OnEnable() override;

    Ref<Animator> targetAnimator;
    std::string defaultAnimName;
    float minNormStart = 0;
    float maxNormStart = 0.5f;
    float minSpeed = 1;
    float maxSpeed = 1;
    std::vector<std::string> startBools;
    std::vector<AnimFloat> startFloats;
};

/// Lets a clip switch its own object off.
class AnimEventDisable final : public Component {
public:
    static void Describe(Schema<AnimEventDisable>& schema);

    void DisableMe();
};

/// Lets bound events set an animator's parameters.
class UIAnimatorAssist final : public Component {
public:
    static void Describe(Schema<UIAnimatorAssist>& schema);

    void SetBoolActive(const std::string& name);
    void SetBoolInActive(const std::string& name);
    void SetTrigger(const std::string& name);

private:
    Ref<Animator> controller;
};
