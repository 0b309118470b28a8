/*
 * Declares the loading screen's controller, which shows at most one of three views and is reached
 * through a static reference.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/PopupMessageBase.h"

class Image;
class Label;

/// Shows how the loading of each bundle is going.
class OTAUIController final : public Component {
public:
    // Each value selects one of the three hierarchies below.
    NESTED_ENUM(DisplayTypes, OTAProgress, PleaseWait, Loading);

    static void Describe(Schema<OTAUIController>& schema);

    void SetDisplayType(DisplayTypes type) { ShowOnly(type); }
    void ShowOTAProgress(const std::string& statusMessage, float progressFillAmount, const std::string& progressText);
    void ShowPopupMessage(const PopupMessageBase::PopupInfo& popupInfo);
    void LoadGameScene();

    // Set in OnCreate, so empty until a controller exists; a later one replaces it.
    static inline Ref<OTAUIController> Instance;

private:
    void OnCreate() override;
    void ShowOnly(std::optional<DisplayTypes> type);

    Ref<Object> OTAHierarchy, PleaseWaitHierarchy, LoadingHierarchy;
    Ref<Label> StatusText, ProgressText;
    Ref<Image> StatusProgressBar;
    Ref<PopupMessageBase> PopupWindow;
};
