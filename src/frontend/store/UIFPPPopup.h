#pragma once

#include "engine/scene/Component.h"
#include "frontend/preview/PortraitManager.h"

class Image;
class Label;
class PopupWindowUI;

/// What the pop-up of the first-purchase offer shows. It closes the pop-up when the offer runs out.
class UIFPPPopup final : public Component {
public:
    static void Describe(Schema<UIFPPPopup>& schema);

    void Buy();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void ReadTimer();

    Ref<Image> rimgPortrait;
    std::vector<PortraitManager::PortraitItem> portraitItems;  ///< The first is shown.
    Ref<Label> berryCount, gemCount, coinCount, costString, timerOnScreen;
    Ref<PopupWindowUI> popupManager;

    float timer = 0;  ///< Seconds.
    int currentPortraitSlot = PortraitManager::noSlot;
    bool closed = false;
};
