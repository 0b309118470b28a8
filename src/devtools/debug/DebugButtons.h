#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;

// Single-purpose developer buttons. Each operation is bound to a button of a debug layout.

class DebugCompleteObjectiveButton final : public Component {
public:
    static void Describe(Schema<DebugCompleteObjectiveButton>& schema);

    /// Completes the mission of the run at once.
    void CompleteObjective();
};

class DebugResetPlayerPrefsButton final : public Component {
public:
    static void Describe(Schema<DebugResetPlayerPrefsButton>& schema);

    /// Forgets all progress and starts the game again from its first scene.
    void ResetPrefs();
};

/// Opens the debug menu. A player's build switches it off as soon as it is enabled.
class DebugMenuButton final : public Component {
public:
    static void Describe(Schema<DebugMenuButton>&) {}

private:
    void OnEnable() override;
};

/// Sets every runner's perk level from a slider, for this session only.
class DebugLevelSet final : public Component {
public:
    static void Describe(Schema<DebugLevelSet>& schema);

    void UpdateLevel();

private:
    Ref<Slider> slider;
    Ref<Label> text;
};

/// Shows its panels while the debug menu shows its information, and hides them otherwise.
class DebugInputHandlerVal final : public Component {
public:
    static void Describe(Schema<DebugInputHandlerVal>& schema);

private:
    void OnFrame() override;

    Ref<Object> panel;
    Ref<Object> panel2;
};
