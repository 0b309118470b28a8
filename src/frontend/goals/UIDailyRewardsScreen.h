#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Picture;
class UILocLabelBase;

/// The week of daily rewards: six days of currencies, then a chest.
class UIDailyRewardsScreen final : public Component {
public:
    static inline Ref<UIDailyRewardsScreen> instance;
    static inline Event<> OnDailyRewardsScreenShow, OnDailyRewardsScreenHide;

    static void Describe(Schema<UIDailyRewardsScreen>& schema);

    void Setup();
    /// Pays the reward that is due, if one is, and returns to the hub.
    void ClaimReward();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void ClearHighlights();

    // By day, the chest's aside; `buttons` has that day too.
    std::vector<Ref<Object>> smallIconsActive, smallIconsClaimed;
    std::vector<Ref<Label>> smallIconsValues;
    std::vector<Ref<Image>> smallIconsImages;
    std::vector<Ref<Button>> buttons;
    Ref<Object> largeIconActive;
    Ref<UILocLabelBase> timerOnScreenLoc;
    std::vector<Ref<Picture>> icons;  ///< By `Currency`.
    int daysInAWeek = 7;
};
