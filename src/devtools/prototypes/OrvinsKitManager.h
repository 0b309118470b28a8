#pragma once

#include "engine/scene/Component.h"

/// Starts, stops and leaves the set-piece test scenes. They ease their own motion towards `time_goto_scale`.
class OrvinsKitManager final : public Component {
public:
    static inline Ref<OrvinsKitManager> instance;

    static void Describe(Schema<OrvinsKitManager>& schema);

    void StartGame();
    void StopGame() { time_goto_scale = 0; }
    void GoBackToMenu();
    void ResetGame() {}

    float time_goto_scale = 0;  ///< 0 stopped, 1 running.

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { instance = this; }
    void OnFrame() override;

    Ref<Object> startPanel;
    Ref<Object> gameplayPanel;
};
