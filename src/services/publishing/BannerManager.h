#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Asks for the banner ad on the menu screens that carry it, and hides it everywhere else.
class BannerManager final : public Component {
public:
    static void Describe(Schema<BannerManager>& schema);

    void onBannerShownEvent() { IsBannerActive = true; }
    void onBannerHiddenEvent() { IsBannerActive = false; }

    static inline Ref<BannerManager> Instance;

    bool IsBannerActive = false;
    bool IsUICharactersScreenActive = false;  ///< Keeps the banner from being asked for.

private:
    void OnCreate() override;
    void OnStart() override { Start(Poll()); }
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& scene);
    Sequence Poll();
    void UpdateBanner() const;

    std::vector<PanelID> listOfPanelsWithBanner;
    bool didMainMenuSceneLoaded = false;
    bool isOnLoadingScreen = false;
    bool isRewardsPopupActive = false;
};
