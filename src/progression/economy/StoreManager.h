#pragma once

#include "engine/core/DateTime.h"
#include "foundation/data/ValuePacksStats.h"

/// The store's two timed offers: the daily value pack and the first-purchase pack (FPP).
class StoreManager {
public:
    static inline bool dailyBought = false;
    static inline bool hasBoughtFPP = false;
    static inline int currentDailyBundle = -1;  ///< A row of the value packs; -1 when today has none.
    static inline int fppBundle = 0;

    static void Init();

    static void CheckForNewDailyBundle();
    static bool TimeForNewBundle();
    static void GetNewBundle();
    /// Null when today has no pack.
    static const ValuePacksStats::ValuePacksStat* GetCurrentValuePack();
    /// Seconds, negative once passed; 0 when today has no pack.
    static float TimeUntilNextDaily();

    static bool FPPUnlocked();
    static void StartFPP();
    /// Whether the offer is live.
    static bool ShowFPP();
    /// Seconds that the offer still lasts.
    static float TimeForFPP();
    static void ShowPackPopUp(bool checkForEvenLaunch);
    static void BuyFPP();

private:
    static void LoadFPP();

    static inline DateTime bundleStartDate;
    static inline DateTime fppStartDate;
    static inline bool evenLaunch = false;
    static inline int fppAvailableTime = 0;  ///< Hours.
};
