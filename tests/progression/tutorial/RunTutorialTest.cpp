/*
 * Plays the first run's tutorial through scripted input and reads back panels, events and time.
 * The fixture gives consent in the store and waits for the main menu, from which each test starts.
 * Prompts are recognised by their active GameFTUE objects.
 */
#include "progression/tutorial/FTUEMenuManager.h"
#include "progression/tutorial/FTUETrigger.h"
#include "runner/character/Character.h"
#include "support/GameTest.h"

namespace {

class RunTutorial : public GameTest {
protected:
    RunTutorial() { Play("store IS_CONSENT_GIVEN 1\nuntil panel.MainMenu == 1 within 40\nwait 1"); }
};

TEST_F(RunTutorial, TheRightSwipeJustBeforeAPromptSkipsIt) {
    Play("press UIMenuScreen.StartLevel\nuntil panel.HUD == 1");
    const float moveAt = Object::Find("TeachJump")->Position().z;
    const int reported = Read("events.tutorialStep").As<int>();
    // The swipe comes 5.4 units before the trigger and the runner is followed to 5 units past it,
    // so a late prompt would show as well.
    Play(fmt::format("until runner.z > {}\nswipe up\nuntil runner.y > 1.5 within 1\nuntil runner.z > {} within 1",
                     moveAt - 5.4f, moveAt + 5));
    // A skipped prompt still reports its step, and just once.
    Play(fmt::format("expect active.GameFTUE/Jump == 0\nexpect events.tutorialStep == {}", reported + 1));

    // After a death the tutorial goes on with Slide and does not return to the jump.
    Character::playerInstance->Die();
    Play("until active.GameFTUE/Slide == 1\nexpect runner.state == Running");
}

TEST_F(RunTutorial, APromptStopsTimeInAQuarterOfASecondAndHoldsItThere) {
    Play("press UIMenuScreen.StartLevel\nuntil panel.HUD == 1\nuntil active.GameFTUE/Jump == 1");
    const float shown = Read("time").As<float>();
    Play("until timeScale == 0 within 1");
    // The tolerance is one and a half frames at 60 a second.
    EXPECT_NEAR(Read("time").As<float>() - shown, 0.25f, 1.5f / 60);
    Play("wait 5\nexpect timeScale == 0\nexpect active.GameFTUE/Jump == 1");
}

TEST_F(RunTutorial, TheBackKeyDoesNotPauseTheFirstMenu) {
    FTUEMenuManager::instance->HideFTUE(true);
    Play("key escape\nwait 0.2\nexpect panel.Pause == 0\nexpect panel.HUD == 0");
}

}  // namespace
