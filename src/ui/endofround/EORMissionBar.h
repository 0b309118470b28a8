#pragma once

#include "engine/scene/Component.h"

#include <string>

class Label;
class Slider;

/// The mission's bar on the end of round, filling in real time to where the run got.
class EORMissionBar final : public Component {
public:
    static void Describe(Schema<EORMissionBar>& schema);

    void SetupBar(const std::string& mission, int completed, int missionGoal);
    void StartFill();
    void Halt(const std::string& mission, int completed, int missionGoal);

    bool barDone = false;

private:
    void OnDisable() override;

    Sequence Fill();
    void ShowCount(int count, int of);

    Ref<Slider> slider;
    Ref<Label> progressTxt;
    Ref<Label> missionTxt;
    float fillSpeed = 1.0f;  ///< Seconds for a full bar.

    int progress = 0;
    int goal = 0;
    SequenceHandle fill;
};
