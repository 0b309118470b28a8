/*
 * Turns the state machine's position into property values. Clips are sampled over the authored
 * values, mixed with each other, faded from the pose last shown, and only then written. Rotations
 * arrive as Euler angles and are converted to quaternions before any blending, while `authored`
 * keeps the Euler form.
 */
#include "engine/animation/Playback.h"

Playback::Playback(const AnimatorController& controller, Object& root)
    : machine(controller), controller(controller), root(root) {}

void Playback::WritePose() {
    if (bindings.size() != controller.channels.size()) {
        Bind();
    }
    if (machine.TakeEntered()) {
        TakeUpState();
    }

    const StateMachine::Mix mix = machine.CurrentMix();
    Sample(*mix.first, pose);
    if (mix.share > 0) {
        Sample(*mix.second, otherPose);
    }
    const float fadeShare = machine.FadeShare();
    for (const int channel : driven) {
        Vec4 value = mix.share > 0 ? Blend(channel, pose[channel], otherPose[channel], mix.share) : pose[channel];
        written[channel] = fadeShare < 1 ? Blend(channel, fadeStart[channel], value, fadeShare) : value;
    }

    const int resetsBefore = resets;
    // All values are worked out before the first write, because a write may run callbacks. If one
    // changes `resets`, the remaining writes are dropped.
    for (size_t i = 0; i < driven.size() && resets == resetsBefore; ++i) {
        bindings[driven[i]].Write(written[driven[i]]);
    }
    // With the fade over, channels of earlier states have just been written at their authored
    // values and can be let go. `driven` holds at least the state's channels, so comparing sizes
    // is enough.
    if (resets == resetsBefore && fadeShare == 1 && driven.size() != machine.State().channels.size()) {
        driven = machine.State().channels;
    }
}

void Playback::Restore() {
    // The list is emptied before the first write, so a callback that comes back here finds nothing
    // left to restore.
    for (const int channel : std::exchange(driven, {})) {
        if (!controller.keepsValues) {
            bindings[channel].Write(Writable(channel, authored[channel]));
        }
    }
}

void Playback::Bind() {
    for (const AnimatorController::Channel& channel : controller.channels) {
        authored.push_back(bindings.emplace_back(root, channel.target, channel.property).Read());
    }
    pose = otherPose = written = fadeStart = authored;
    driven.reserve(authored.size());
}

void Playback::TakeUpState() {
    // A fade starts from the pose as it was last shown, so it can interrupt another without a jump.
    const std::vector<int>& wanted = machine.State().channels;
    if (controller.keepsValues) {
        driven.clear();
    }
    for (const int channel : wanted) {
        if (!Contains(driven, channel)) {
            driven.push_back(channel);
            written[channel] = Writable(channel, bindings[channel].Read());
        }
    }
    fadeStart = written;
}

void Playback::Sample(const AnimationClip& clip, std::vector<Vec4>& values) const {
    // A channel that the clip does not key falls back to its authored value. This also replaces
    // the quaternions left by the last call.
    for (const int channel : driven) {
        values[channel] = authored[channel];
    }
    clip.Sample(machine.SecondsInto(clip), values);
    for (const int channel : driven) {
        values[channel] = Writable(channel, values[channel]);
    }
}

Vec4 Playback::Writable(int channel, Vec4 value) const {
    if (!bindings[channel].IsRotation()) {
        return value;
    }
    const Quat rotation = FromEuler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 Playback::Blend(int channel, Vec4 from, Vec4 to, float share) const {
    if (!bindings[channel].IsRotation()) {
        return Lerp(from, to, share);
    }
    // A quaternion and its negative are the same rotation, so the nearer one is taken. Lerping
    // shortens the result, hence the normalising.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, share));
}
