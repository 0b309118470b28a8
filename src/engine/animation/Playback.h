#pragma once

#include "engine/animation/ChannelBinding.h"
#include "engine/animation/StateMachine.h"

/// One controller at work on one tree of objects: it turns the state machine's position into their properties.
class Playback {
public:
    Playback(const AnimatorController& controller, Object& root);

    /// Works out the pose and writes it. Switching objects on and off runs their callbacks.
    void WritePose();
    /// Puts back the authored values of all that it still drives.
    void Restore();

    StateMachine machine;
    std::vector<const AnimationClip::Event*> dueEvents;
    int resets = 0;  ///< Lets an update notice that a callback has ended what it was playing.

private:
    void Bind();
    void TakeUpState();
    void Sample(const AnimationClip& clip, std::vector<Vec4>& values) const;
    Vec4 Writable(int channel, Vec4 value) const;
    Vec4 Blend(int channel, Vec4 from, Vec4 to, float share) const;

    const AnimatorController& controller;
    Object& root;
    std::vector<ChannelBinding> bindings;
    std::vector<Vec4> authored, pose, otherPose, written, fadeStart;  ///< One a channel.
    std::vector<int> driven;  ///< The state's channels, and those that are still on their way back.
};
