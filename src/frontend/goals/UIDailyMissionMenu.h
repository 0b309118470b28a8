#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows the current mission, and swaps it for another for gems.
class UIDailyMissionMenu final : public Component {
public:
    static void Describe(Schema<UIDailyMissionMenu>& schema);

    void SkipMission();

private:
    void OnEnable() override;
    void MissionSkipSuccessful();
    void ShowMission();

    Ref<Label> missionDescription, skipCostText;
    int costToSkip = 0;
};
