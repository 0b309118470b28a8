#pragma once

#include "engine/core/DateTime.h"
#include "progression/chests/ChestSettings.h"

#include <vector>

/// The player's chests: one opening slot on a timer, the storage behind it, and the free chest's timer.
class ChestManager {
public:
    static inline std::vector<bool> chestSlots;  ///< Storage; holds chests only while the opening slot does.
    static inline bool chestOpeningSlot = false;
    static inline bool chestBeingOpened = false;
    static inline DateTime chestStartTime;
    static inline DateTime freeStartTime;
    static inline ChestContent lastOpened;
    static inline Ref<ChestSettings> chestSettings;
    static inline bool loaded = false;  ///< The slots are the player's, read by `LoadInfo`.

    static void Init();
    static void LoadInfo();
    /// The full write of all progress (`PlayerPrefsManager::SaveToPlayerPrefs`), which takes the chests in with the
    /// rest. Chests change only outside a run, where every change is stored at the end of its frame anyway.
    static void SaveInfo();
    /// Puts the slots and the two timers into the settings' cache, without saving.
    static void PutProgress();

    /// A chest that finds no free slot is lost.
    static void AddChest(bool bought);
    /// Starts the opening slot's chest on its timer. False, doing nothing, when there is no chest to start.
    static bool StartOpeningChest();
    /// Rolls and pays a chest. `stored` takes it from the opening slot, and pays nothing (returning false) when no
    /// chest there is being opened. `ftue` pays the chest lesson's fixed content and ends the lesson in the same frame,
    /// so that the content is never stored without the lesson being over.
    static bool OpenChest(Rarity rarity, bool stored, bool ftue);
    static ChestContent GetRandomChest(Rarity rarity);
    /// Seven amounts, by `Currency`.
    static std::vector<int> GetLastOpenedAsArray();

    /// Whole seconds; -1 once passed.
    static int ChestTimeRemaining();
    static int FreeChestTimeRemaining();
    static bool ChestReady();
    static bool FreeReady();
    static bool ChestBeingOpened() { return chestBeingOpened; }
    static bool HasChestToOpen();
    /// Where the next chest goes: 0 for the opening slot, 1 + the storage index, or -1 when all are full.
    static int NextSlot();
    /// Tests one storage slot, or every slot for -1.
    static bool CheckForFreeSlot(int slot);

private:
    static void EndLessonWithoutChest();
    static void AdvanceQueue();
};
