/*
 * Checks how panels and pop-ups come, queue and go, and what the back key does to them. The
 * Screens tests build a PanelManager with just four panels, while the PopUps tests open the hub
 * and use the popupController of its manager. The remaining tests play from the launch of the
 * game. Leaving takes time for panels and pop-ups alike, so the tests let it pass before they read
 * the state, or read at once to catch the exit under way.
 */
#include "foundation/localisation/LocManager.h"
#include "progression/ProgressionTest.h"
#include "progression/economy/RewardsManager.h"
#include "support/EngineTest.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

using testing::ElementsAre;

namespace {

class Screens : public EngineTest {
protected:
    // The shipped content is loaded before Make, because the panels are built from its PanelBase.
    // Store names Currency_Menu as a companion, so opening the one brings the other.
    Screens() {
        OpenShippedContent();
        ReadShippedSources();
        screens = Make<PanelManager>(R"(
            PanelManager: {initialPanels: [MainMenu]}
            children:
              - {use: PanelBase, with: {id: MainMenu}}
              - {use: PanelBase, with: {id: Store}, Panel: {otherPanelsToShow: [Currency_Menu]}}
              - {use: PanelBase, with: {id: Chests}}
              - {use: PanelBase, with: {id: Currency_Menu}})");
    }

    // Lets half a second pass so that running exits finish, then keeps the panels that are still
    // enabled. The result follows the order of EnumValues, not the order of opening, and expected
    // lists must do the same.
    std::vector<PanelID> Settled() {
        Pass(0.5f);
        std::vector<PanelID> on = EnumValues<PanelID>();
        std::erase_if(on, [this](PanelID id) { return !screens->IsScreenEnabled(id); });
        return on;
    }

    Ref<PanelManager> screens;
};

using enum PanelID;

TEST_F(Screens, ComeWithTheirCompanionsAndGoAtTheEndOfTheirExit) {
    EXPECT_THAT(Settled(), ElementsAre(MainMenu));
    screens->SwitchToScreen(MainMenu, PanelID::Store);
    // Read before any frame has passed: the panel that is left stays enabled until its exit is
    // over.
    EXPECT_TRUE(screens->IsScreenEnabled(MainMenu));
    EXPECT_THAT(Settled(), ElementsAre(Currency_Menu, PanelID::Store));
    // The companion is entered after the Store, so it is the last screen; the second query skips
    // it to find the screen it belongs to.
    EXPECT_EQ(screens->PeekLastScreen(), Currency_Menu);
    EXPECT_EQ(screens->PeekLastScreenWOCurrencyMenu(), PanelID::Store);

    screens->DisableScreenInstant(PanelID::Store);
    Step();
    EXPECT_FALSE(screens->IsScreenEnabled(PanelID::Store));
    // Settings is a valid id, but this manager has no panel for it.
    EXPECT_THROW(screens->DisableScreen(Settings), Error);
}

TEST_F(Screens, UnwindTheirHistory) {
    Settled();
    // Only the initial panel has been shown, so there is nothing to go back to.
    EXPECT_THROW(screens->NavigateBack(), Error);
    screens->SwitchToScreen(MainMenu, Chests);
    screens->NavigateBack();
    EXPECT_THAT(Settled(), ElementsAre(MainMenu));

    // The second history runs out first here.
    screens->EnableScreen(PanelID::Store);
    screens->EnableScreen(Chests);
    screens->EnableScreen(Currency_Menu);
    // Settings was not opened, so the search for it unwinds everything and ends at the main menu
    // instead of throwing.
    screens->ReturnToScreen(Settings);
    EXPECT_THAT(Settled(), ElementsAre(MainMenu));
}

class PopUps : public ProgressionTest {
protected:
    PopUps() { OpenHub(); }

    // Notes which button answered the question. The callbacks run frames later, so they hold their
    // own copy of name, while answers is reached through the fixture.
    void Ask(const std::string& name) {
        PopupInfo question = PopupInfo::ConfirmPurchase(name, [=, this] { answers.push_back("yes to " + name); });
        question.cancelCallback = [=, this] { answers.push_back("no to " + name); };
        PanelManager::Instance->popupController->PopupOrQueue(question);
    }

    std::vector<std::string> answers;
};

TEST_F(PopUps, FollowEachOtherWithoutAGap) {
    Ask("hats");
    Ask("boots");
    // Escape counts as a no to the first question. The panel must then stay on in each of the next
    // 30 frames while the second takes over.
    Play("wait 0.5\nkey escape");
    for (int frame = 0; frame < 30; ++frame) {
        Play("expect panel.Popups == 1");
        Step();
    }
    Play("press PopupWindowUI.PopupConfirmed\nuntil panel.Popups == 0\nexpect panel.MainMenu == 1");
    EXPECT_THAT(answers, ElementsAre("no to hats", "yes to boots"));
}

TEST_F(PopUps, AMessageNeverRunsTheActionOfOneClosedFromOutside) {
    Ask("hats");
    PanelManager::Instance->popupController->PopupOrQueue(PopupInfo::NoConnection());
    // Closes the panel without either button of the question. The waiting message then appears,
    // and its confirmation must run neither the yes nor the no of the question before it.
    PanelManager::Instance->DisableScreen(Popups);
    Play("until active.Popups/NoConnection == 1\npress PopupWindowUI.PopupConfirmed\nuntil panel.Popups == 0");
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopUps, EveryKindHasALayout) {
    for (const PopupIDs kind : EnumValues<PopupIDs>()) {
        PopupMessageBase& popups = *PanelManager::Instance->popupController;
        popups.PopupOrQueue(kind);
        // None is the one value without a layout, so nothing may be active for it.
        EXPECT_EQ(popups.PopupActive(kind), kind != PopupIDs::None) << EnumName(kind);
        // Closes each kind before the next is asked for, which would otherwise be queued behind
        // it.
        popups.PopupCancelled();
        Play("until panel.Popups == 0");
    }
}

TEST_F(PopUps, RunOnlyTheActionOfTheButtonPressed) {
    PopupMessageBase& popups = *PanelManager::Instance->popupController;
    const auto note = [this](std::string what) { return [this, what] { answers.push_back(what); }; };
    for (const int pressed : {1, 2}) {
        PopupInfo choice{.popupId = PopupIDs::YesNo, .confirmCallback = {note("first"), note("second")}};
        choice.boundConfirm.Subscribe(this, note(fmt::format("bound {}", pressed)));
        popups.PopupOrQueue(std::move(choice));
        // The index counts from 0: 1 runs the second callback, and 2 lies past the list and runs
        // none. The bound event fires both times, after the callback.
        popups.PopupConfirmed(pressed);
        Play("until panel.Popups == 0");
    }
    EXPECT_THAT(answers, ElementsAre("second", "bound 1", "bound 2"));
}

TEST_F(PopUps, AScreenThatEarnsAnAdBreakGetsNoneOverAnotherThatForbidsIt) {
    Ask("hats");
    PanelManager::Instance->EnableScreen(MultiplierDetails);
    // The screen opens under a pop-up, so the ad must stay away. With the pop-up gone and the
    // screen closed and opened afresh, the same call brings it.
    Play("wait 0.5\nexpect active.Interstitial == 0\nkey escape\nuntil panel.Popups == 0");
    PanelManager::Instance->DisableScreen(MultiplierDetails);
    Play("until panel.MultiplierDetails == 0");
    PanelManager::Instance->EnableScreen(MultiplierDetails);
    Play("until active.Interstitial == 1 within 0.5");
}

using BackKey = GameTest;

TEST_F(BackKey, ClaimsTheDaysRewardOnceHoweverQuicklyItIsPressedAgain) {
    // The second escape arrives while the panel is still leaving, and must not claim another day
    // or sound again.
    Play("store HasBoughtIAP 1\ninclude veteran.inc\nuntil panel.DailyRewards == 1\nwait 0.5\nkey escape\nkey escape");
    Play("until panel.DailyRewards == 0 within 2\nexpect sounds.UI_ShinySound == 1");
    EXPECT_EQ(RewardsManager::instance->totalDaysClaimed, 1);
}

TEST_F(BackKey, AsksWhetherToLeaveWithTheFaceOfTheChosenRunner) {
    // The stored choices come before the hub is opened. The picture depends on the runner and the
    // costume together: costume 1 gives the face ending in 2.
    Play(R"(
        store CharactersUnlocked 3
        store CurrentCharacter 1
        store ZennaCostume 1
        include hub.inc
        key escape
        until active.Popups/YesNo == 1 within 1
        expect picture.YesNo/Window/Emblem/Icon == "face_zenna_2")");
}

using StartUpPopUp = GameTest;

TEST_F(StartUpPopUp, ShowsItsMessageUntilDismissed) {
    Play("store IS_CONSENT_GIVEN 1\nuntil scene == Splash");
    PopupMessageBase& popup = *PanelManager::Instance->popupController;
    // Both messages are sent during the splash scene, before there is a hub. The second has to
    // wait and takes over the same window once the first is dismissed.
    popup.PopupOrQueue(PopupInfo::Message(LocIDs::Quit_Confirmation_Title, LocIDs::Quit_Confirmation_Desc));
    popup.PopupOrQueue(PopupInfo::Message(LocIDs::Error_ConnectionFailed_Title, LocIDs::Error_ConnectionFailed_Desc));
    Play("until active.StartUpPopup == 1 within 0.2");
    EXPECT_EQ(Read("text.StartUpPopup/Window/Message").Text(), "Do you want to quit Wildtrail?");
    Play("tap StartUpPopup/Window/Dismiss\nwait 0.6");
    EXPECT_EQ(Read("text.StartUpPopup/Window/Message").Text(),
              LocManager::instance->Get(LocIDs::Error_ConnectionFailed_Desc));
    Play("tap StartUpPopup/Window/Dismiss\nuntil active.StartUpPopup == 0 within 0.2");
}

}  // namespace
