#include "frontend/chests/UIChestScreen.h"

#include "progression/ProgressionTest.h"

namespace {

using ChestScreen = ProgressionTest;

TEST_F(ChestScreen, OffersNothingForAChestThatIsNotThere) {
    // The chest lesson is still on, but no chest waits: its buttons, if pressed all the same, start and pay nothing.
    OpenHub("store MenuFTUE_Chests02 0\nstore Berrys 50");
    Play("press UIMenuScreen.OpenChestScreen\nuntil panel.Chests == 1\nwait 1");
    Play("expect active.StartButton == 0\nexpect active.FirstOpenButton == 0");
    UIChestScreen::instance->StartOpenChest();
    UIChestScreen::instance->OpenTimedChest(true);
    UIChestScreen::instance->OpenTimedChest(false);
    Play(R"(wait 1
            expect berries == 50
            expect store.ChestSlots == "False,False,False,False,False"
            expect store.AchievementsProgress_OpenChests == 0
            expect panel.RewardUnlock == 0)");
}

}  // namespace
