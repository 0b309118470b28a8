#pragma once

#include "engine/scene/Sequence.h"

/// Resumes the running sequences, in the order in which they were started. Only the engine talks to it.
class Scheduler {
public:
    /// `startedIn` is the name of the function that starts it.
    static SequenceHandle Start(Component& owner, Sequence sequence, const char* startedIn);
    static void StopAll(const Component& owner);
    static void Clear();

    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();
};
