#pragma once

#include "engine/scene/Component.h"

/// Makes its image show the face of the runner the player has chosen, in the costume it wears, each time it is shown.
class ChosenRunnerFace final : public Component {
private:
    void OnEnable() override;
};
