#pragma once

#include "engine/scene/Component.h"

/// Decides what the back key does. One press does at most one thing.
class BackButtonHandler final : public Component {
public:
    static inline Ref<BackButtonHandler> instance;

    static void GameBack();
    static void MenuBack();
    static void Quit();

private:
    void OnCreate() override;
    void OnFrame() override;
};
