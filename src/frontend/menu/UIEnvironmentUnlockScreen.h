/*
 * Declares the locked-area counterpart of the hub, which holds its own copies of the environment
 * counters beside the widgets that show them, and has entry points for paging, buying and
 * refreshing the panel.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class Animator;
class Button;
class Image;
class Picture;
class Slider;
class Label;
class UILocLabelBase;

/// Stands in for the hub on an environment not reached yet, and offers to unlock it for berries.
class UIEnvironmentUnlockScreen final : public Component {
public:
    // Refers to nothing until it is assigned, so test it before use.
    static inline Ref<UIEnvironmentUnlockScreen> instance;

    static void Describe(Schema<UIEnvironmentUnlockScreen>& schema);

    void TransitionLeft();
    void TransitionRight();
    void UnlockNextEnvironment();
    void UnlockNextEnvironmentSuccessful();
    void UpdatePanel();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool CanBuyShownEnvironment() const;
    void RefreshPrice();
    void UpdatePanelIfShown();
    // Both callbacks are taken by value, so a caller may pass temporaries that are gone by the
    // time the change completes.
    void ChangeEnvironment(std::function<void()> onComplete, std::function<void()> showNextPanel);

    Ref<Button> rightButton;
    Ref<UILocLabelBase> areaTitle;
    Ref<UILocLabelBase> areaDescription;
    Ref<Label> progress;
    Ref<Slider> progressSlider;
    Ref<Image> characterProfile;
    std::vector<Ref<Picture>> characterHeadshots;
    Ref<Label> costToSkip;
    Ref<Object> buyButton;
    Ref<Object> comingSoonPanel;
    Ref<Object> infoPanel;
    Ref<Animator> clouds;
    std::string comingSoonTitleReplacementText = "???";

    // Starts at 1, as the hub's counter of the same name does.
    int levelReached = 1;
    int currentLevel = 1;
    int finalLevel = 1;
    int costToUnlock = 0;  ///< Berries.
};
