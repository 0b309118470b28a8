/*
 * Plays the new player's path through the game by joining scenario scripts in order, then breaks
 * off from it and checks that it can be picked up again. One suite kills the game after each
 * stage, relaunches on the same profile and plays on; the detours step off the path between stages
 * and rejoin it. The last suite captures frames with and without a tutorial pointer to see whether
 * it covers a button. They all cut their scripts out of `stages` by first and last name, so its
 * order must be the order of play.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Graphics.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "support/GameTest.h"

namespace {

/// The new player's path, as the scripts in tests/scenarios/new_player.
const std::vector<std::string> stages = {
    "first_start",   "story",         "first_run_start",  "first_run_end", "first_run_leave",
    "chest_screen",  "chest_rewards", "reminders",        "map_open",      "map_upgrade",
    "map_close",     "second_run",    "second_run_leave", "challenges",    "free_play",
    "starter_offer", "perk",          "costume_upgrade"};

// Joins the include lines from `first` to `last`, both ends included: Script("map_open",
// "map_close") gives map_open, map_upgrade and map_close. Both names must be in `stages`. If
// `first` comes later than `last`, the script is empty.
std::string Script(const std::string& first, const std::string& last) {
    std::string script;
    // The comparison is <= and not != so that the last stage is played too.
    for (auto stage = std::ranges::find(stages, first); stage <= std::ranges::find(stages, last); ++stage) {
        script += fmt::format("include new_player/{}.inc\n", *stage);
    }
    return script;
}

// One way of being cut off and coming back. An empty `resumeAt` means that the commands in
// `onRelaunch` are the whole check, and `playUntil` is then not read.
struct Interruption {
    std::string killedAfter;
    std::string onRelaunch;  ///< Checks and commands that lead back onto the path.
    std::string resumeAt;
    std::string playUntil;
};

// Shared by the rows killed from the end of the first run up to the chest screen: they all come
// back to the hub with the chest entry showing, and differ only in what was played before.
const std::string chestIsWaiting = "until active.MenuFTUE/ChestMenuEntry == 1\ntap ChestsButton\n";
const std::string inRunScene = "until scene == Game_Endless\n";
const std::string hub = "until panel.MainMenu == 1\nwait 1\n";

// One row for each stage. The stage to resume at need not follow the one killed after. After
// first_run_start the same stage is played again, as that run was lost with the game; after
// map_close the path goes straight on to challenges, past the second run.
const Interruption interruptions[] = {
    {"first_start", inRunScene, "story", "first_run_start"},
    {"story", inRunScene, "story", "first_run_start"},
    {"first_run_start", inRunScene, "first_run_start", "chest_screen"},
    {"first_run_end", chestIsWaiting, "chest_screen", "reminders"},
    {"first_run_leave", chestIsWaiting, "chest_screen", "reminders"},
    {"chest_screen", chestIsWaiting, "chest_screen", "reminders"},
    {"chest_rewards", inRunScene, "reminders", "map_upgrade"},
    {"reminders", inRunScene, "reminders", "map_upgrade"},
    {"map_open", inRunScene, "map_open", "map_close"},
    {"map_upgrade", "until active.MenuFTUE/SecondRunPlay == 1\n", "second_run", "challenges"},
    {"map_close", "", "challenges", "challenges"},
    {"second_run", "", "challenges", "challenges"},
    {"second_run_leave", "", "challenges", "challenges"},
    {"challenges", "until panel.MainMenu == 1\ntap PlayButton\nuntil panel.HUD == 1\n", "", ""},
    {"free_play", hub, "starter_offer", "costume_upgrade"},
    {"starter_offer", hub + "maybe press PopupWindowUI.PopupCancelled\n", "perk", "costume_upgrade"},
    {"perk", hub + "touch 0.5 0.5\nuntil panel.Characters == 1 within 2\nexpect active.MenuFTUE/Perk == 0\n",
     "costume_upgrade", "costume_upgrade"},
    {"costume_upgrade", hub + "tap PlayButton\nuntil panel.HUD == 1\n", "", ""},
};

class NewPlayer : public GameTest, public testing::WithParamInterface<Interruption> {};

TEST_P(NewPlayer, CarriesOnAfterBeingKilled) {
    const Interruption& interruption = GetParam();
    // Chosen before the kill, so that the killed game and the relaunched one use the same folder.
    options.profile = TemporaryFolder();
    // The statement runs in a child process, so nothing it held in memory reaches this one: the
    // relaunch has only what the killed game had written to the profile. The short wait leaves the
    // game a moment past the end of the stage before it dies.
    ASSERT_EXIT(Play(Script(stages.front(), interruption.killedAfter) + "wait 0.1\nkill\n"), testing::ExitedWithCode(0),
                "");

    Play(interruption.onRelaunch);
    // An empty name is not in `stages`, so Script must not be called for these rows.
    if (!interruption.resumeAt.empty()) {
        Play(Script(interruption.resumeAt, interruption.playUntil));
    }
}

using NewPlayerDetour = GameTest;

// 25 hours put the return past a full day. The map button is tapped while the reward's panel still
// stands, so the claim is made with the map already open. The last two checks come a second after
// the lesson appears, to catch a hub that returns late or a lesson that does not stay.
TEST_F(NewPlayerDetour, BackADayLaterClaimsTheDailyRewardOverTheMapAndCarriesOnThere) {
    // Back after a day, the player steps from the map into the shop before the map's lesson: when the hub comes
    // back it shows the day's reward, which the next lesson then leads away from.
    Play(Script(stages.front(), "reminders") + R"(focus off
        clock +25h
        focus on
        tap MapButton
        tap Coins
        until panel.Store == 1
        wait 1
        tap BackButton
        until panel.DailyRewards == 1 within 2
        press PopupWindowUI.PopupConfirmed
        until active.MenuFTUE/OpenMap == 1 within 2
        tap MapButton
        press UIDailyRewardsScreen.ClaimReward
        until panel.DailyRewards == 0 within 2
        until active.MenuFTUE/UpgradeMap == 1 within 2
        wait 1
        expect panel.MainMenu == 0
        expect active.MenuFTUE/UpgradeMap == 1)");
    // The map is open and its lesson is showing, so the path goes on from map_upgrade and not from
    // map_open.
    Play(Script("map_upgrade", "second_run"));
}

TEST_F(NewPlayerDetour, LeavesTheMapUnboughtAndIsShownTheMapButtonAgainInItsPlace) {
    Play(Script(stages.front(), "map_open"));
    // As when the top bar's back button is pressed just as the map's lesson appears.
    FTUEMenuManager::instance->HideFTUE(false);
    Play("tap BackButton\nuntil active.MenuFTUE/OpenMap == 1 within 3\nwait 1");
    // The chests button marks the height of the row. The script waits a second first, so that the
    // map button has come to rest.
    EXPECT_EQ(Object::Find("MapButton")->Position().y, Object::Find("ChestsButton")->Position().y);
    Play(Script("map_open", "map_close"));
}

TEST_F(NewPlayerDetour, CannotPageTheMapAwayFromItsLesson) {
    Play(Script(stages.front(), "reminders") + "tap MapButton\nuntil panel.Upgrade == 1 within 1");
    // Called as soon as the panel is open, before the script waits for the lesson. The title
    // checked below shows that the page has not turned.
    UIMapScreen::instance->TransitionRight();
    Play(
        "until active.MenuFTUE/UpgradeMap == 1 within 2\nexpect text.Upgrade/PagedTitle/Entrance/Ribbon/Title == "
        "\"Tangle Jungle\"");
    Play(Script("map_upgrade", "map_close"));
}

TEST_F(NewPlayerDetour, LeavesTheMapForTheShopBeforeItsLessonAndIsTaughtOnTheWayBack) {
    // The extra 0.4 seconds let the map get under way without waiting for its lesson. The script
    // below then checks, a second into the shop, that the lesson has not come up there.
    Play(Script(stages.front(), "reminders") + "tap MapButton\nuntil panel.Upgrade == 1 within 1\nwait 0.4");
    CurrencyBar::instance->TransitionToStore();  // As the coins on the top bar do.
    Play(R"(until panel.Store == 1 within 1
        wait 1
        expect active.MenuFTUE/UpgradeMap == 0
        tap BackButton
        until panel.Popups == 1 within 2
        press PopupWindowUI.PopupConfirmed)");
    Play(Script("map_open", "map_close"));
}

TEST_F(NewPlayerDetour, AtTheChestsALateStepOfTheRunCoversNothing) {
    // By now the hub shows its own chests lesson, so the step of the run that is forced below
    // comes too late. It must stay hidden, and the chest stages must still play through.
    Play(Script(stages.front(), "first_run_leave") + "until active.MenuFTUE/Chests == 1\nwait 1");
    // As when the chests are opened while the end of the round is still counting, and it then reaches its end.
    FTUEManager::instance->ShowFTUE(FTUEType::ForcedChest, false, -1, true);
    Play("wait 1\nexpect active.GameFTUE/ForcedChest == 0");
    Play(Script("chest_screen", "reminders"));
}

class HubLesson : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Set in the constructor, so that the locale stands before the test body plays its first
    // script.
    HubLesson() { options.locale = GetParam(); }

    /// Whether what `pointer` draws reaches into the rectangle of `below`, at moments over a second of its motion.
    bool Covers(std::string_view pointer, std::string_view below) {
        // The rectangle is measured once, before any stepping, so `below` has to stay still while
        // the pointer moves.
        const Ref<Object> under = Object::Find(below);
        const Ref<Canvas> canvas = under->GetInParents<Canvas>();
        const Area area = Rect::AreaOf(*under);
        const Vec2 low = canvas->WorldToScreen(under->ToWorld({area.min, 0}));
        const Vec2 high = canvas->WorldToScreen(under->ToWorld({area.max, 0}));
        const std::vector<Ref<Graphic>> drawn = Object::Find(pointer)->GetAllInChildren<Graphic>();
        // Eight looks, eight steps apart, cover 64 steps: a pointer that swings may touch the
        // button at one end of its motion only.
        for (int moment = 0; moment < 8; ++moment) {
            Step(8);
            const Snapshot with = Graphics::Capture();
            // There is no step between the two captures, so whatever differs between them is the
            // pointer's own drawing and not some other animation.
            std::ranges::for_each(drawn, [](Ref<Graphic> graphic) { graphic->SetEnabled(false); });
            const Snapshot without = Graphics::Capture();
            std::ranges::for_each(drawn, [](Ref<Graphic> graphic) { graphic->SetEnabled(true); });
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                    // Screen heights count up from the bottom and rows of the capture down from
                    // the top: in a capture 720 high, y = 0 is row 719.
                    const int row = with.size.y - 1 - y;
                    if (with.At(x, row) != without.At(x, row)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

TEST_P(HubLesson, ItsPointersAndTipsLeaveTheOtherButtonsAndThePlayButtonsLabelUncovered) {
    // Each script takes up where the last one ended, so the path is walked once with three stops.
    // The wait lets each lesson settle before it is measured. A pointer at the play button may
    // overlap the button but not its label, while the map button's pointer must leave the whole
    // play button clear.
    Play(Script(stages.front(), "story") + "wait 1");
    EXPECT_FALSE(Covers("FirstRunFrame/Pointer", "PlayButton/Body/Face/Caption/Label"));
    Play(Script("first_run_start", "reminders") + "wait 1");
    EXPECT_FALSE(Covers("MapButtonFrame/Pointer", "PlayButton"));
    Play(Script("map_open", "map_close") + "wait 1");
    EXPECT_FALSE(Covers("SecondRunFrame/Pointer", "PlayButton/Body/Face/Caption/Label"));
    EXPECT_FALSE(Covers("SecondRunFrame/Pointer", "ChestsButton"));
    EXPECT_FALSE(Covers("SecondRunFrame/Pointer", "ChallengesButton"));
    EXPECT_FALSE(Covers("SecondRunPlay/Speech", "AchievementsButton"));
}

// The play button's label is widest in these.
INSTANTIATE_TEST_SUITE_P(In, HubLesson, testing::Values("en_US", "pt_BR", "ru_RU"),
                         [](const auto& test) { return test.param; });

// Each test is named after its stage. GoogleTest needs these names to be unique, so a stage can
// have only one row.
INSTANTIATE_TEST_SUITE_P(At, NewPlayer, testing::ValuesIn(interruptions),
                         [](const auto& test) { return test.param.killedAfter; });

}  // namespace
