#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class FPPPanel;
class ScrollView;
class StoreItem;

/// The shop: currency packs, the pack of the day and the first-purchase offer.
class UIStoreScreen final : public Component {
public:
    static inline Ref<UIStoreScreen> instance;

    static void Describe(Schema<UIStoreScreen>& schema);

    void Refresh();
    void ResetScroll();
    void BuyDailyBundle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void ShowDailyPack();
    void CountDownDailyPack();

    std::vector<Ref<StoreItem>> berryPanels, coinPanels;
    Ref<FPPPanel> fppPanel;
    std::vector<Ref<FPPPanel>> valuePacksPanels;  ///< By `ValuePackValue`.
    Ref<Object> packsContainer;
    Ref<ScrollView> scroll;
    Vec2 top{0, 1};

    Ref<FPPPanel> dailyPanel;  ///< Absent when today has no pack.
    DayOfWeek today = DayOfWeek::Sunday;
    float timer = 0;  ///< Seconds, as is `fppTimer`.
    float fppTimer = 0;
};
