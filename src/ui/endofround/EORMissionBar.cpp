/*
 * Fills a mission's progress bar in real time, with a ticking sound and a count that climbs beside
 * it. SetupBar empties the bar and stores the numbers that Fill reads, so it has to come before
 * StartFill. Fill sets barDone once the bar rests at its final value.
 */
#include "ui/endofround/EORMissionBar.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"

namespace {

constexpr char tickingSound[] = "UI_Ticking";

}  // namespace

void EORMissionBar::Describe(Schema<EORMissionBar>& schema) {
    schema.Field("slider", &EORMissionBar::slider)
        .Field("progressTxt", &EORMissionBar::progressTxt)
        .Field("missionTxt", &EORMissionBar::missionTxt)
        .Field("fillSpeed", &EORMissionBar::fillSpeed)
        .Method("StartFill", &EORMissionBar::StartFill);
}
REGISTER_TYPE(EORMissionBar);

void EORMissionBar::OnDisable() {
    Audio::Stop(tickingSound);
}

void EORMissionBar::SetupBar(const std::string& mission, int completed, int missionGoal) {
    barDone = false;
    progress = completed;
    goal = missionGoal;
    slider->SetValue(0);
    missionTxt->SetText(mission);
    ShowCount(0, goal);
}

void EORMissionBar::StartFill() {
    fill.Stop();
    fill = Start(Fill());
}

void EORMissionBar::Halt(const std::string& mission, int completed, int missionGoal) {
    fill.Stop();
    // Stopping the sequence skips the Stop at the end of Fill, so the ticking has to be ended here
    // too.
    Audio::Stop(tickingSound);
    missionTxt->SetText(mission);
    ShowCount(completed, missionGoal);
}

Sequence EORMissionBar::Fill() {
    // A goal of zero or less counts as reached, which also avoids dividing by zero. Progress 3 of
    // 4 gives 0.75; 9 of 4 is clamped to 1.
    const float reached = goal > 0 ? Clamp01(static_cast<float>(progress) / static_cast<float>(goal)) : 1;
    Audio::Play(tickingSound);
    for (float share = Time::RealDelta() / fillSpeed; share < reached; share += Time::RealDelta() / fillSpeed) {
        slider->SetValue(share);
        // Truncated, so a step counts only when fully passed: share 0.6 of goal 4 shows 2.
        ShowCount(TruncateToInt(share * static_cast<float>(goal)), goal);
        co_await NextFrame();
    }
    slider->SetValue(reached);
    ShowCount(std::min(progress, goal), goal);
    barDone = true;
    Audio::Stop(tickingSound);
    if (progress >= goal) {
        Audio::Play("UI_ShinySound");
    }
}

void EORMissionBar::ShowCount(int count, int of) {
    progressTxt->SetText(fmt::format("{}/{}", count, of));
}
