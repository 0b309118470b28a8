#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <optional>
#include <string>

/// Marks the menu scene, and sets up its music and shader state.
class MenuLogic final : public Component {
public:
    static inline Ref<MenuLogic> instance;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

/// Opens the menu on the panel that the run asked for. Sits beside the panel manager.
class InitialPanelManager final : public Component {
public:
    /// Written when a run is left; it stays until the next one is.
    static inline std::optional<PanelID> overrideInitialPanel;

    static void Describe(Schema<InitialPanelManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    Sequence OpenMapIfAsked();

    std::string musicToPlay;
};
