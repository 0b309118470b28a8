#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;
class Slider;
class UILocLabelBase;

/// The mission tracker: what to do, and how far along it is.
class HUDObjectives final : public Component {
public:
    static inline Ref<HUDObjectives> instance;

    static void Describe(Schema<HUDObjectives>& schema);

    /// Takes up the current mission. The "Complete" clip raises it once the last one has been celebrated.
    void InitialiseObjective();
    void OnObjectiveUpdated(float progress);
    void OnObjectiveComplete();
    void PulseObjective();
    float GetNormalizedObjectiveProgress() const;
    void KeysOnScreen();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowProgress(float progress);

    Ref<UILocLabelBase> currentObjectiveText;
    Ref<Label> progressText;
    Ref<Slider> bar;
    Ref<Object> currentObjectiveImage;  ///< Shown in a time trial.

    Ref<Animator> anim;
    int maxValue = 0;
    int thresholdValue = 0;
    float lastProgress = 0.0f;
    bool initialised = false;
};
