#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

/// Lifts the whole mix while it runs, the newest one that is running: a scene whose music plays with little over it is
/// brought up to the loudness of a run, where effects crowd over the music, and one that crowds them closer than a run
/// is brought down. Every sound moves alike, so the balance between them stays as the content sets it.
class MixLevel final : public Component {
public:
    static void Describe(Schema<MixLevel>& schema);

    /// The lift of the newest one running, 0 without one.
    static float CurrentDecibels();

    float decibels = 0;

private:
    void OnEnable() override { running.Add(this); }
    void OnDisable() override { running.Remove(this); }

    static inline Registry<MixLevel> running;
};
