/*
 * Turns a baked document into parameters, channels, states and transitions, and checks the result
 * against an object. The parts refer to each other by position in these lists, so their order must
 * be kept; names are only looked up from outside, through their hashes. Loading appends to the
 * lists and so expects a fresh controller. The check stops at the first mismatch with an error,
 * unless the name is listed as optional.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/animation/ChannelBinding.h"
#include "engine/scene/Schema.h"

namespace {

std::vector<AnimatorController::Transition> ReadTransitions(const Value& list) {
    std::vector<AnimatorController::Transition> transitions;
    for (const Value& item : list.Items()) {
        auto& transition = transitions.emplace_back();
        transition.to = item["to"].Int();
        transition.fadeSeconds = item["fade"].Float();
        transition.from = item["from"].As<std::vector<int>>();
        // Left empty when absent, which keeps "no exit time" apart from an exit time of 0.
        if (!item["at"].IsNull()) {
            transition.exitTime = item["at"].Float();
        }
        for (const Value& row : item["conditions"].Items()) {
            // A row holds the parameter's index, the test and the value to compare with.
            transition.conditions.push_back({row[0].Int(), row[1].As<AnimatorController::Test>(), row[2].Float()});
        }
    }
    return transitions;
}

AnimatorController::State ReadState(const Value& document) {
    AnimatorController::State state;
    state.name = document["name"].Text();
    state.id = state.name;
    state.blendParameter = document.Get("blend", -1);
    state.speedParameter = document.Get("speedBy", -1);
    state.speed = document.Get("speed", 1.0f);
    state.transitions = ReadTransitions(document["transitions"]);
    // A set, so that a channel driven by several clips is listed once and in order: clips that
    // drive 3, 1 and 3, 2 give 1, 2, 3.
    std::set<int> driven;
    for (const Value& clip : document["clips"].Items()) {
        // The blend position stands in the same document as the clip's own fields. A state that
        // does not blend can leave it out and gets 0.
        state.clips.push_back({clip.Get("at", 0.0f), clip.As<AnimationClip>()});
        for (const AnimationClip::Track& track : state.clips.back().clip.tracks) {
            driven.insert(track.channel);
        }
    }
    state.channels.assign(driven.begin(), driven.end());
    return state;
}

template <class Item>
int IndexOf(const std::vector<Item>& items, AnimId id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    // The first match wins if two items share an id.
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

REGISTER_TYPE(AnimatorController);

void AnimatorController::Load(const Value& document, const Loader&) {
    for (const Value& row : document["parameters"].Items()) {
        // The text becomes a hash here, and the parameter's name itself is not kept.
        parameters.push_back({row[0].Text(), row[1].Bool(), row[2].Float()});
    }
    for (const Value& row : document["channels"].Items()) {
        channels.push_back({row[0].Text(), row[1].Text()});
    }
    for (const Value& state : document.Require("states").Items()) {
        states.push_back(ReadState(state));
    }
    anyTransitions = ReadTransitions(document["any"]);
    keepsValues = document.Get("keep", false);
    optionalNames = document["optional"].As<std::vector<std::string>>();
}

void AnimatorController::CheckAgainst(Object& root) const {
    for (const Channel& channel : channels) {
        // An optional target is skipped before binding, so neither a missing object nor a missing
        // property counts as an error. The binding is made only for this test and dropped at once.
        if (!Contains(optionalNames, channel.target) &&
            !ChannelBinding(root, channel.target, channel.property).Bound()) {
            throw Error("'{}' drives '{}' of '{}', which '{}' does not have", name, channel.property, channel.target,
                        root.name);
        }
    }
    for (const State& state : states) {
        for (const BlendPoint& point : state.clips) {
            for (const AnimationClip::Event& event : point.clip.events) {
                CheckEvent(event, root);
            }
        }
    }
}

void AnimatorController::CheckEvent(const AnimationClip::Event& event, Object& root) const {
    // Looks only at the root's own components, as the animator calls events on its own object and
    // not on those below it.
    for (const Component* component : root.Components()) {
        const TypeInfo* type = component->Type();
        // The method must fit whether the event gives an argument, not just the name. Components
        // without type information are passed over.
        if (const MethodInfo* method = type ? type->FindMethod(event.method, event.argument.Given()) : nullptr) {
            if (method->prepare && event.argument.Given()) {
                method->prepare(event.argument.value, {nullptr, &root});
            }
            // One component that has the method is enough; later ones are not looked at.
            return;
        }
    }
    // The list of optional names serves both targets and event methods, so a name in it excuses
    // either.
    if (!Contains(optionalNames, event.method)) {
        throw Error("'{}' raises the event '{}', which no component of '{}' has", name, event.method, root.name);
    }
}

int AnimatorController::FindParameter(AnimId id) const {
    return IndexOf(parameters, id);
}

int AnimatorController::FindState(AnimId id) const {
    return IndexOf(states, id);
}
