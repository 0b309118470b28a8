/*
 * Three independent components act on animators or on their own object. One sets up an animator
 * with random values each time it is enabled, one lets a clip deactivate the object it sits on,
 * and one passes calls from bound events on to an animator's parameters.
 */
#include "ui/framework/AnimationHelpers.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void AnimationStart::AnimFloat::Describe(Schema<AnimFloat>& schema) {
    schema.Field("name", &AnimFloat::name)
        .Field("minValue", &AnimFloat::minValue)
        .Field("maxValue", &AnimFloat::maxValue);
}

void AnimationStart::Describe(Schema<AnimationStart>& schema) {
    schema.Field("targetAnimator", &AnimationStart::targetAnimator)
        .Field("defaultAnimName", &AnimationStart::defaultAnimName)
        .Field("minNormStart", &AnimationStart::minNormStart)
        .Field("maxNormStart", &AnimationStart::maxNormStart)
        .Field("minSpeed", &AnimationStart::minSpeed)
        .Field("maxSpeed", &AnimationStart::maxSpeed)
        .Field("startBools", &AnimationStart::startBools)
        .Field("startFloats", &AnimationStart::startFloats);
}
REGISTER_TYPE(AnimationStart);

void AnimationStart::OnEnable() {
    // Drawn afresh on each enable, so copies that appear in the same frame still get their own
    // starting points. The default range is 0 to 0.5.
    targetAnimator->Play(defaultAnimName, Random::Float(minNormStart, maxNormStart));
    // Both limits default to 1, so the speed varies only where the data widens the range.
    targetAnimator->speed = Random::Float(minSpeed, maxSpeed);
    for (const std::string& name : startBools) {
        targetAnimator->SetBool(name, true);
    }
    for (const AnimFloat& parameter : startFloats) {
        // Equal limits give the parameter a fixed value, which makes this list usable for plain
        // start values too.
        targetAnimator->SetFloat(parameter.name, Random::Float(parameter.minValue, parameter.maxValue));
    }
}

void AnimEventDisable::Describe(Schema<AnimEventDisable>& schema) {
    schema.Method("DisableMe", &AnimEventDisable::DisableMe);
}
REGISTER_TYPE(AnimEventDisable);

// The whole owner goes inactive, not just this component, so something else has to turn it on
// again.
void AnimEventDisable::DisableMe() {
    Owner()->SetActive(false);
}

void UIAnimatorAssist::Describe(Schema<UIAnimatorAssist>& schema) {
    schema.Field("controller", &UIAnimatorAssist::controller)
        .Method("SetBoolActive", &UIAnimatorAssist::SetBoolActive)
        .Method("SetBoolInActive", &UIAnimatorAssist::SetBoolInActive)
        .Method("SetTrigger", &UIAnimatorAssist::SetTrigger);
}
REGISTER_TYPE(UIAnimatorAssist);

// The caller supplies the parameter's name, and the choice of method supplies the value: true
// here, false in SetBoolInActive.
void UIAnimatorAssist::SetBoolActive(const std::string& name) {
    controller->SetBool(name, true);
}

void UIAnimatorAssist::SetBoolInActive(const std::string& name) {
    controller->SetBool(name, false);
}

void UIAnimatorAssist::SetTrigger(const std::string& name) {
    controller->SetTrigger(name);
}
