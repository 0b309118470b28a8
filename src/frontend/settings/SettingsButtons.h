#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Label;

/// A switch for vibration that stands on its own, away from the settings screen.
class ToggleHapticsButton final : public Component {
public:
    static void Describe(Schema<ToggleHapticsButton>& schema);

    void Toggle();

private:
    void OnStart() override;
    void ShowState();

    Ref<Object> pressToEnableHierarchy, pressToDisableHierarchy;
    bool hapticsEnabled = true;
};

/// Closes the game.
class QuitButton final : public Component {
public:
    static void Describe(Schema<QuitButton>& schema);

    void Quit();
};

/// A shop button with nothing on sale: it shows no price.
class BuyCurrencyButton final : public Component {
public:
    static void Describe(Schema<BuyCurrencyButton>& schema);

private:
    void OnCreate() override;

    Ref<Label> priceText;
};
