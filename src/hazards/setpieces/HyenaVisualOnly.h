#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

class Animator;

/// A hyena that lounges beside the track, and is gone while the stampede runs.
class HyenaVisualOnly final : public Component {
public:
    static void Describe(Schema<HyenaVisualOnly>& schema);

    static void OnStampedeStarted() { ShowAll(false); }
    static void OnStampedeFinished() { ShowAll(true); }

private:
    void OnCreate() override { instances.Add(this); }
    void OnStart() override;
    void OnDestroy() override { instances.Remove(this); }
    static void ShowAll(bool show);

    static inline Registry<HyenaVisualOnly> instances;

    Ref<Animator> animator;
    float minAnimationSpeed = 1;
    float maxAnimationSpeed = 1;
    bool playSecondAnim = false;
};
