#pragma once

#include "engine/scene/Component.h"
#include "foundation/localisation/LocIDs.h"

class UILocLabelBase;

/// Picks a tip for the loading screen, passing over those about other characters.
class TipContainer final : public Component {
public:
    static void Describe(Schema<TipContainer>& schema);

    static LocIDs GetTip();
    static bool ValidTip(LocIDs tip);

private:
    void OnEnable() override;

    Ref<UILocLabelBase> tipText;
};
