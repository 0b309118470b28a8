#pragma once

#include "engine/scene/Component.h"

/// Starts, stops and leaves the set-piece test scenes. They ease their own motion towards `time_goto_scale`.
class OrvinsKitManager final : public Component {
public:
    static inline Ref<OrvinsKitManager> instance;

    static void Describe(Schema<OrvinsKitManager>& schema);

    /// True while the scene takes no steering: while it stands frozen behind its start card, and until the swipe that
    /// the start key makes as well has been dropped.
    static bool Holding() { return instance && (instance->held || instance->droppingKeySwipe); }

    /// Freezes the scene until the start key or button.
    void HoldUntilStarted();
    void StartGame();
    void StopGame() { time_goto_scale = 0; }
    void GoBackToMenu();
    void ResetGame() {}

    float time_goto_scale = 0;  ///< 0 stopped, 1 running.

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { instance = this; }
    void OnFrame() override;
    Sequence DropKeySwipe();

    Ref<Object> startPanel;
    Ref<Object> gameplayPanel;
    bool held = false;
    bool droppingKeySwipe = false;
};
