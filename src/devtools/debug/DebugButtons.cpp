/*
 * Implements the small developer components: each registers its type and the names by which
 * layouts reach its fields and methods, then passes the work on to the game's own managers. They
 * share no state with one another, and most act on a button press, while one follows the debug
 * menu frame by frame.
 */
#include "devtools/debug/DebugButtons.h"

#include "devtools/debug/DebugAutoTestButton.h"
#include "devtools/debug/DebugMenu.h"
#include "devtools/debug/DeveloperBuild.h"
#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"

namespace {

/// More than any mission asks for.
constexpr int wholeObjective = 10'000'000;

}  // namespace

void DebugAutoTestButton::Describe(Schema<DebugAutoTestButton>& schema) {
    schema.Method("ToggleAutoTest", &DebugAutoTestButton::ToggleAutoTest);
}
REGISTER_TYPE(DebugAutoTestButton);

void DebugCompleteObjectiveButton::Describe(Schema<DebugCompleteObjectiveButton>& schema) {
    schema.Method("CompleteObjective", &DebugCompleteObjectiveButton::CompleteObjective);
}
REGISTER_TYPE(DebugCompleteObjectiveButton);

void DebugCompleteObjectiveButton::CompleteObjective() {
    MissionManager& missions = *MissionManager::instance;
    // Goes through the ordinary progress call with an amount above any target, so completion takes
    // the same path as in play.
    missions.AddObjectiveProgress(missions.GetCurrentObjective(), wholeObjective);
}

void DebugResetPlayerPrefsButton::Describe(Schema<DebugResetPlayerPrefsButton>& schema) {
    schema.Method("ResetPrefs", &DebugResetPlayerPrefsButton::ResetPrefs);
}
REGISTER_TYPE(DebugResetPlayerPrefsButton);

// The cache is read again as well, or its old values would be written back at the next save.
void DebugResetPlayerPrefsButton::ResetPrefs() {
    PlayerPrefsManager::ClearData();
    Scenes::Load(0);
}

REGISTER_TYPE(DebugMenuButton);

void DebugMenuButton::OnEnable() {
    // Switches off the whole object that carries the button, not just this component.
    if (!DeveloperBuild::KeepsDeveloperTools()) {
        Owner()->SetActive(false);
    }
}

void DebugLevelSet::Describe(Schema<DebugLevelSet>& schema) {
    schema.Field("slider", &DebugLevelSet::slider)
        .Field("text", &DebugLevelSet::text)
        .Method("UpdateLevel", &DebugLevelSet::UpdateLevel);
}
REGISTER_TYPE(DebugLevelSet);

void DebugLevelSet::UpdateLevel() {
    const float level = slider->GetValue();
    text->SetText(fmt::format("Character Level {}", level));
    // The cast drops any fraction, so a slider at 7.9 sets level 7.
    CharacterLevel::SetAllLevels(static_cast<int>(level));
    // A runner already in the scene has to work out its ability values again. Outside a run there
    // is none, and the level alone is set.
    if (Character::playerInstance) {
        Character::playerInstance->UpdateAbilityValues();
    }
}

void DebugInputHandlerVal::Describe(Schema<DebugInputHandlerVal>& schema) {
    schema.Field("panel", &DebugInputHandlerVal::panel).Field("panel2", &DebugInputHandlerVal::panel2);
}
REGISTER_TYPE(DebugInputHandlerVal);

void DebugInputHandlerVal::OnFrame() {
    if (!DebugMenu::instance) {
        return;
    }
    const bool showInfo = DebugMenu::instance->ShowsInfo();
    // Only the first panel is compared, and the second is switched along with it, so the two must
    // start in the same state. Nothing is called while the state stays the same.
    if (showInfo != panel->Active()) {
        panel->SetActive(showInfo);
        panel2->SetActive(showInfo);
    }
}
