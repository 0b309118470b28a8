#pragma once

#include "engine/scene/Component.h"

class Label;

/// The hub's button for the first-purchase offer. It counts down, and is gone when the offer is.
class UIFPPMenuButton final : public Component {
public:
    static void Describe(Schema<UIFPPMenuButton>& schema);

    void OpenFPPPanel();

private:
    void OnEnable() override { ReadOffer(); }
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void ReadOffer();

    Ref<Label> timerOnScreen;
    float timer = 0;  ///< Seconds.
};
