#pragma once

#include "engine/scene/Sequence.h"

/// Resumes the running sequences, in the order in which they were started. Only the engine talks to it.
class Scheduler {
public:
    static SequenceHandle Start(Component& owner, Sequence sequence);
    static void StopAll(const Component& owner);
    static void Clear();

    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();
};
