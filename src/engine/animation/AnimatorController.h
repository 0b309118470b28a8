#pragma once

#include <optional>

#include "engine/animation/AnimId.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

class Object;

/// A state machine with its clips, as the bake compiles it. A lone clip is a controller of one state.
class AnimatorController final : public Asset {
public:
    NESTED_ENUM(Test, Equal, Unequal, Greater, Less);

    struct Parameter {
        AnimId id;
        bool isTrigger = false;
        float initial = 0;
    };

    /// One property of one object, which any of the clips may drive.
    struct Channel {
        std::string target;
        std::string property;
    };

    struct Condition {
        int parameter = 0;
        Test test = Test::Equal;
        float value = 0;
    };

    struct Transition {
        int to = 0;
        float fadeSeconds = 0;
        std::optional<float> exitTime;
        std::vector<Condition> conditions;  ///< All must hold.
        std::vector<int> from;              ///< When not empty, the only states that an any-state transition leaves.
    };

    struct BlendPoint {
        float at = 0;
        AnimationClip clip;
    };

    struct State {
        std::string name;
        AnimId id;
        std::vector<BlendPoint> clips;  ///< At least one, in order.
        int blendParameter = -1;
        int speedParameter = -1;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<int> channels;  ///< Those that its clips drive, in order.
    };

    void Load(const Value& document, const Loader& loader) override;
    /// Raises an error for a target, property or event that `root` does not have.
    void CheckAgainst(Object& root) const;

    /// The seconds of a lone clip, or of the default state.
    float Length() const { return At(states, 0).clips.front().clip.length; }

    // -1 when there is none.
    int FindParameter(AnimId id) const;
    int FindState(AnimId id) const;

    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
    std::vector<State> states;  ///< The first is the default.
    std::vector<Transition> anyTransitions;
    bool keepsValues = false;

private:
    void CheckEvent(const AnimationClip::Event& event, Object& root) const;

    std::vector<std::string> optionalNames;
};
