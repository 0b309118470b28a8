#pragma once

#include "engine/scene/Component.h"

/// Hides its object while a menu tutorial step shows.
class DisableWhileFTUEShown final : public Component {
public:
    static void UpdateAll();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};
