#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Label;

/// The pop-ups that stand in for a video, a purchase and an interstitial.
class PopupsManager final : public Component {
public:
    static void Describe(Schema<PopupsManager>& schema);

    void ShowRvPopup() { Show(*rvPopup); }
    void ShowIAPPopup(std::string_view productName);
    /// `location` may be empty.
    void ShowInterstitial(std::string_view location, std::string_view popupTitle);
    bool IsShowingInterstitial() const { return interstitialPopup->Active(); }
    /// The back key: closes the pop-up drawn over the others as its way out does, a video as skipped and a purchase
    /// as cancelled. False when none shows.
    bool CloseTopmost();

    void OnRVPopupSuccessButtonPress() { CloseRvPopup(true); }
    void OnRVPopupFailButtonPress() { CloseRvPopup(false); }
    void OnIAPPopupSuccessButtonPress() { CloseIapPopup(true); }
    void OnIAPPopupFailButtonPress() { CloseIapPopup(false); }
    void OnInterstitialPress();

    static inline Event<bool> OnRvPopupClosing, OnIapPopupClosing;
    static inline Event<> OnInterstitialPopupClosing;

private:
    static void Show(Object& popup);
    void CloseRvPopup(bool success);
    void CloseIapPopup(bool success);

    Ref<Object> rvPopup, iapPopup, interstitialPopup;
    Ref<Label> iapPopupProductName, interstitialPopupTitle, interstitialLocation;
};
