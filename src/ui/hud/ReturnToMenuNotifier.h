#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <string>

/// Lets a button leave a finished run for a menu screen, or give up a live one.
class ReturnToMenuNotifier final : public Component {
public:
    static void Describe(Schema<ReturnToMenuNotifier>& schema);

    void ReturnToMenu();
    void ReturnToMenuUIAnalytic(const std::string& name);
    void TriggerEOR();

private:
    static void OpenChestsInPlace();

    PanelID toReturnTo = PanelID::MainMenu;
    bool hasTriggeredEOR = false;
};

/// Lets a button start another run.
class RestartLevelNotifier final : public Component {
public:
    static void Describe(Schema<RestartLevelNotifier>& schema);

    void RestartLevel();
};

/// Lets a button go on to the next level.
class NextLevelNotifier final : public Component {
public:
    static void Describe(Schema<NextLevelNotifier>& schema);

    void NextLevel();
};
