#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

/// Closes the menu tutorial step that it sits on after a while, or at a tap.
class FTUEMenuHideDelay final : public Component {
public:
    static void Describe(Schema<FTUEMenuHideDelay>& schema);

    void Progress();

private:
    void OnEnable() override;
    void OnFrame() override;

    float delay = 3.0f;  ///< Real seconds.
    bool openAnotherFtue = false;
    MenuFTUEType ftueToOpenAfterDelay = MenuFTUEType::FirstRunPlay;
    bool changePanel = false;
    std::vector<PanelID> destinationPanels;

    float currentTime = 0.0f;
};

/// Lets a button close the menu tutorial step on show.
class FTUEDismissButton final : public Component {
public:
    static void Describe(Schema<FTUEDismissButton>& schema);

    void DissmissFTUE();
};
