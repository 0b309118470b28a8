/*
 * Opens three pop-ups and turns the way each one is closed into a static event. The opening
 * methods fill in the labels first and then share Show, which activates the pop-up and refreshes
 * its localised texts. The buttons and the back key end in the same closing methods, so a listener
 * hears the same event whichever of them the player used.
 */
#include "services/publishing/PopupsManager.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/UILocLabelBase.h"

void PopupsManager::Describe(Schema<PopupsManager>& schema) {
    schema.Field("rvPopup", &PopupsManager::rvPopup)
        .Field("iapPopup", &PopupsManager::iapPopup)
        .Field("iapPopupProductName", &PopupsManager::iapPopupProductName)
        .Field("interstitialPopup", &PopupsManager::interstitialPopup)
        .Field("interstitialPopupTitle", &PopupsManager::interstitialPopupTitle)
        .Field("interstitialLocation", &PopupsManager::interstitialLocation)
        .Method("OnRVPopupSuccessButtonPress", &PopupsManager::OnRVPopupSuccessButtonPress)
        .Method("OnRVPopupFailButtonPress", &PopupsManager::OnRVPopupFailButtonPress)
        .Method("OnIAPPopupSuccessButtonPress", &PopupsManager::OnIAPPopupSuccessButtonPress)
        .Method("OnIAPPopupFailButtonPress", &PopupsManager::OnIAPPopupFailButtonPress)
        .Method("OnInterstitialPress", &PopupsManager::OnInterstitialPress);
}

REGISTER_TYPE(PopupsManager);

// The refresh runs at each opening, so a language changed while the pop-up was hidden is picked up
// the next time it shows.
void PopupsManager::Show(Object& popup) {
    popup.SetActive(true);
    // The pop-ups outlive every scene, so no LocManager stands above them to tell them of a new language.
    for (const Ref<UILocLabelBase>& label : popup.GetAllInChildren<UILocLabelBase>()) {
        label->Refresh();
    }
}

void PopupsManager::ShowIAPPopup(std::string_view productName) {
    iapPopupProductName->SetText(productName);
    Show(*iapPopup);
}

void PopupsManager::ShowInterstitial(std::string_view location, std::string_view popupTitle) {
    interstitialPopupTitle->SetText(popupTitle);
    // The prefix depends on the location: "Shop" is shown after "location: ", while an empty
    // location leaves just the blank from the format string.
    interstitialLocation->SetText(fmt::format("{} {}", location.empty() ? "" : "location: ", location));
    Show(*interstitialPopup);
}

bool PopupsManager::CloseTopmost() {
    std::array<Ref<Object>, 3> shown{rvPopup, iapPopup, interstitialPopup};
    // Sorts by sibling index from high to low, so the first active entry is the one drawn over the
    // others. With the video at 0, the purchase at 1 and the interstitial at 2, and the first two
    // open, the search skips the hidden interstitial and stops at the purchase.
    std::ranges::sort(shown, std::greater{}, [](const Ref<Object>& popup) { return popup->SiblingIndex(); });
    const auto top = std::ranges::find_if(shown, [](const Ref<Object>& popup) { return popup->Active(); });
    if (top == shown.end()) {
        return false;
    }
    // Sorting has lost the original positions, so the pop-up is recognised by comparing references
    // and not by its index.
    if (*top == rvPopup) {
        OnRVPopupFailButtonPress();
    } else if (*top == iapPopup) {
        OnIAPPopupFailButtonPress();
    } else {
        // Only the interstitial is left here. It has no success or failure to report, so its
        // button and the back key do the same thing.
        OnInterstitialPress();
    }
    return true;
}

// Each closes before it reports, as a handler may open the same pop-up again.

void PopupsManager::CloseRvPopup(bool success) {
    rvPopup->SetActive(false);
    OnRvPopupClosing.Raise(success);
}

void PopupsManager::CloseIapPopup(bool success) {
    iapPopup->SetActive(false);
    OnIapPopupClosing.Raise(success);
}

void PopupsManager::OnInterstitialPress() {
    interstitialPopup->SetActive(false);
    OnInterstitialPopupClosing.Raise();
}
