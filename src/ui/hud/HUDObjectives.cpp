/*
 * Turns the mission's target and progress into a line of text, a counter and a bar.
 * `InitialiseObjective` reads the target and opens the tracker to updates. `OnObjectiveUpdated`
 * then feeds it, and `OnObjectiveComplete` shuts it until `InitialiseObjective` runs again. In an
 * endless run progress is drawn here, while in a challenge it is passed on to `UIHUDChallenges`.
 */
#include "ui/hud/HUDObjectives.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "ui/hud/UIHUDChallenges.h"

void HUDObjectives::Describe(Schema<HUDObjectives>& schema) {
    schema.Field("currentObjectiveText", &HUDObjectives::currentObjectiveText)
        .Field("progressText", &HUDObjectives::progressText)
        .Field("bar", &HUDObjectives::bar)
        .Field("currentObjectiveImage", &HUDObjectives::currentObjectiveImage)
        .Method("InitialiseObjective", &HUDObjectives::InitialiseObjective)
        .Method("PulseObjective", &HUDObjectives::PulseObjective)
        .Method("KeysOnScreen", &HUDObjectives::KeysOnScreen);
}
REGISTER_TYPE(HUDObjectives);

void HUDObjectives::OnCreate() {
    instance = this;
    anim = Get<Animator>();
}

void HUDObjectives::OnEnable() {
    InitialiseObjective();
}

void HUDObjectives::InitialiseObjective() {
    const ChallengeType type = ChallengeRules::CurrentType();
    // A time trial keeps this description; an endless run and the other challenges replace it
    // below, each from its own table.
    LocIDs description = LocIDs::Challenges_Time_Trial_Desc;
    if (type == ChallengeType::Endless) {
        const auto& objective = ObjectiveTypesStats::statsById[MissionManager::instance->currentMission];
        maxValue = MissionManager::instance->GetCurrentObjectiveTarget(false);
        thresholdValue = objective.Threshold;
        description = objective.Description;
    } else {
        maxValue = ChallengeRules::Current().Goals;
        if (type != ChallengeType::TimeTrial) {
            description = ChallengeRules::Current().Description;
        }
    }
    currentObjectiveText->SetSubstituteStrings({std::to_string(maxValue)}, false);
    currentObjectiveText->SetCSVLineNo(description);

    if (type != ChallengeType::TimeTrial) {
        ShowProgress(0);
    } else if (currentObjectiveImage) {
        currentObjectiveImage->SetActive(true);
    }
    initialised = true;
}

void HUDObjectives::OnObjectiveUpdated(float progress) {
    if (!initialised) {
        return;
    }
    // Counts whole thresholds passed. With a threshold of 10, going from 9 to 12 moves from step 0
    // to step 1 and pulses, while 12 to 18 stays in step 1 and does not.
    const auto steps = [this](float value) { return TruncateToInt(value / static_cast<float>(thresholdValue)); };
    // A threshold of 0 means no pulses, and testing it first keeps the division from running.
    if (thresholdValue != 0 && steps(lastProgress) < steps(progress)) {
        PulseObjective();
    }
    lastProgress = progress;
    if (ChallengeRules::CurrentType() == ChallengeType::Endless) {
        ShowProgress(progress);
    } else {
        UIHUDChallenges::instance->SetScore(progress);
    }
}

void HUDObjectives::ShowProgress(float progress) {
    // With a target of 20, a progress of 5.8 fills 0.29 of the bar and reads "5/20", since the
    // counter drops the fraction. A target of 0 leaves the bar empty.
    bar->SetValue(maxValue > 0 ? progress / static_cast<float>(maxValue) : 0);
    progressText->SetText(fmt::format("{}/{}", TruncateToInt(progress), maxValue));
}

void HUDObjectives::OnObjectiveComplete() {
    // Progress that arrives while the "Complete" clip plays is dropped, so the finished mission's
    // numbers can't leak into the next one.
    initialised = false;
    lastProgress = 0;
    anim->SetTrigger("Complete");
}

void HUDObjectives::PulseObjective() {
    anim->SetTrigger("Active");
}

float HUDObjectives::GetNormalizedObjectiveProgress() const {
    return maxValue > 0 ? lastProgress / static_cast<float>(maxValue) : 0;
}

void HUDObjectives::KeysOnScreen() {
    if (CurrencyBar::instance) {
        CurrencyBar::instance->KeyUpdate();
    }
}
