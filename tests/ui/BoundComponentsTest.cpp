/*
 * Attaches small interface components to objects described in text and checks that they work
 * through their bindings alone. BoundComponents tests need only the engine, while
 * BoundComponentsInTheMenu tests open the hub first, because they act on its pop-ups, tutorial
 * panels and saved progress. Actions arrive by direct call, through static functions or by method
 * name with CallByName, and results are read from the components or through the script commands
 * given to Play.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/MeshGraphic.h"
#include "engine/canvas/Picture.h"
#include "engine/platform/Store.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/ProgressionTest.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "ui/feedback/AudioUITrigger.h"
#include "ui/feedback/Haptics.h"
#include "ui/framework/UINotifier.h"
#include "ui/hud/CharacterSwapDisplays.h"
#include "ui/hud/MissionPopup.h"
#include "ui/hud/StoreEnteredObjects.h"

// The small components that content can attach and bind without code.

using testing::ElementsAre;

namespace {

using BoundComponents = EngineTest;
using BoundComponentsInTheMenu = ProgressionTest;

TEST_F(BoundComponents, VolumesGiveFeedbackToTheRunnerAloneButListEveryone) {
    std::vector<std::string> played;
    // No sounds are loaded here, so every request is heard as an unknown one.
    Audio::unknownEvent.Subscribe(this, [&](std::string_view event) { played.emplace_back(event); });
    const auto volume = Make<StoreEnteredObjects>(R"(
        BoxCollider: {isTrigger: true}
        StoreEnteredObjects: {}
        AudioOnTriggerEnter: {audioPlayEvent: UI_In, audioStopEvent: UI_Out}
        HapticOnTriggerEntry: {hapticType: Warning})");
    Make("{BoxCollider: {}}");
    const Ref<Object> runner = Make("{tag: Player, BoxCollider: {}}");
    Step(3);
    // Both boxes overlap the volume and are listed, but only the one tagged Player may set off the
    // sound and the vibration, so each is expected once.
    EXPECT_EQ(Count(volume->collidingObjects), 2);

    runner->SetPosition({0, 0, 10});
    Step(3);
    EXPECT_EQ(Count(volume->collidingObjects), 1);
    EXPECT_THAT(played, ElementsAre("UI_In", "UI_Out"));
    EXPECT_THAT(Vibrator::Recent(), ElementsAre(Haptics::Kind::Warning));

    const auto button = Make<HalcyronAudioUITrigger>("{HalcyronAudioUITrigger: {type: Purchase}}");
    button->PlayAudio();
    // A button that cannot be used plays the Off sound in place of its own.
    button->OnSetButtonInteractable(false);
    button->PlayAudio();
    EXPECT_THAT(played, ElementsAre("UI_In", "UI_Out", "UI_Purchase", "UI_Off"));
    Audio::unknownEvent.Unsubscribe(this);
}

TEST_F(BoundComponents, OneSwapPopUpShowsAtATime) {
    const auto popups = Make<PerfectSwapPopup>(R"(
        PerfectSwapPopup: {perfectSwapPopup: ./Perfect, dravikTraitPopup: ./Dravik, zennaTraitPopup: ./Zenna,
                           tobbetTraitPopup: ./Tobbel, ilvanneTraitPopup: ./Ilvane}
        children: [{repeat: [Perfect, Dravik, Zenna, Tobbel, Ilvane], name: $item}])");
    // The second call has to hide what the first one showed; the loop then checks all five, with
    // Tobbel the only one active.
    popups->ShowPerfectPopup();
    popups->ShowNonPerfectPopup(CharacterType::Tobbel);
    for (const Ref<Object> popup : popups->Owner()->Children()) {
        EXPECT_EQ(popup->Active(), popup->name == "Tobbel") << popup->name;
    }
}

TEST_F(BoundComponents, DriveAnimators) {
    // Dark leads to Lit on the Active trigger, and Lit back to Dark while Broken is set. Nothing
    // here fires Active by hand, so reaching Lit shows that the character display did.
    Define(
        "controller lamp: {triggers: [Active], bools: [Broken], states: {Dark: {to: {Lit: Active}}, Lit: {to: {Dark: "
        "Broken}}}}");
    const auto lamp = Make<Animator>(R"(
        Animator: {controller: lamp}
        SelectedCharacterDisplay: {iconData: [{animator: ., transform: .}]}
        UIAnimatorAssist: {controller: .})");
    Pass(0.5f);
    EXPECT_TRUE(lamp->IsInState("Lit"));
    CallByName(*lamp->Owner(), "SetBoolActive", {Value("Broken")});
    Pass(0.5f);
    EXPECT_TRUE(lamp->IsInState("Dark"));
}

TEST_F(BoundComponents, ACanvasMeshShowsOnlyWhileEnabled) {
    const auto graphic =
        Make<MeshGraphic>("{MeshGraphic: {}, CanvasMesh: {canvasRenderer: ., CustomMesh: [[0, 0], [9, 0], [0, 9]]}}");
    Step();
    // Three points make three corners. They are cleared as soon as the object is switched off,
    // with no step in between.
    EXPECT_EQ(Count(graphic->corners), 3);
    graphic->Owner()->SetActive(false);
    EXPECT_TRUE(graphic->corners.empty());
}

TEST_F(BoundComponentsInTheMenu, OpenAndCancelPopUps) {
    OpenHub();
    const Ref<Object> button = Make(R"(
        PopupWindowNotifierWithPopulate: {popupInfo: {popupId: YesNo, messageLabelsID: Retry}}
        children: [{PopupWindowNotifier: {popupID: Rate}, Deactivate: {}}])");
    // Two pop-ups are requested back to back, and the message of the first is the one checked. The
    // later dismissal is called on the child that asked for Rate, yet Rate is the one active
    // afterwards.
    CallByName(*button, "ShowPopup");
    CallByName(*button->Child(0), "ShowPopup");
    Play("wait 0.1\nexpect text.YesNo/Window/Message == Retry");
    CallByName(*button->Child(0), "DeactivatePopUp");
    Play("expect active.Popups/Rate == 1");
}

TEST_F(BoundComponentsInTheMenu, FollowAndCloseTutorialSteps) {
    OpenHub();
    const Ref<Object> shy = Make("{DisableWhileFTUEShown: {}, FTUEDismissButton: {}}");
    FTUEMenuManager::ShowFTUE(MenuFTUEType::OpenMap, false);
    // Hidden within the ShowFTUE call itself, since no frame has run.
    EXPECT_FALSE(shy->Active());

    const Ref<Object> timer =
        Make("{FTUEMenuHideDelay: {delay: 1, openAnotherFtue: true, ftueToOpenAfterDelay: CloseMap}}");
    // The delay is one second: OpenMap must still be up at 0.9, and CloseMap must have replaced it
    // by 1.1.
    Play("wait 0.9\nexpect active.MenuFTUE/OpenMap == 1\nuntil active.MenuFTUE/CloseMap == 1 within 0.2");
    // Removed at once, so that the timer plays no part in the dismissal that follows.
    timer->DestroyNow();

    // The object is inactive while the tutorial shows, but a call by name still reaches it. It
    // comes back once the panel has closed.
    CallByName(*shy, "DissmissFTUE");
    Play("until panel.MenuFTUE == 0 within 1");
    EXPECT_TRUE(shy->Active());
}

TEST_F(BoundComponentsInTheMenu, AnnounceAMission) {
    OpenHub();
    // All the parts sit on one object and refer to each other with a dot. Populate must replace
    // the text of the label's fixed line and pick the picture that belongs to the kind of mission.
    const auto popup = Make<MissionPopup>(R"(
        Label: {}
        UILocLabelText: {isTranslated: true, csvLineNo: OK}
        Image: {}
        GameModeSpriteSelector: {populatedByIndex: false, collectCurrency: icon_coin}
        MissionPopup: {nextObjectiveText: [.], spriteSelector: .})");
    popup->Populate(MileStone::CollectCurrency, 70);
    EXPECT_EQ(popup->Get<Label>()->Text(), "Collect 70 coins");
    EXPECT_TRUE(popup->Get<Image>()->picture);
}

TEST_F(BoundComponentsInTheMenu, BadgeWhatCanBeDone) {
    OpenHub();
    using enum UINotifier::Condition;
    // Builds a badge for one condition; fmt writes the flag as true or false, which the
    // description can read.
    const auto badge = [this](UINotifier::Condition condition, bool dismisses = false) {
        return Make<UINotifier>(fmt::format(
            "{{Animator: {{controller: badge}}, UINotifier: {{anim: ., notifierCondition: {}, dismisses: {}}}, "
            "children: [{{name: Dot}}]}}",
            EnumName(condition), dismisses));
    };
    const std::vector<Ref<UINotifier>> badges{badge(ChestMax), badge(ChestScreenGeneral), badge(ChestPurchaseable),
                                              badge(UpgradePurchaseable)};
    // Asks the conditions directly, in the order of the badges, without involving the animators.
    const auto shown = [&] {
        std::vector<bool> on;
        for (const Ref<UINotifier>& each : badges) {
            on.push_back(each->CheckCondition());
        }
        return on;
    };

    // Every slot holds a chest, and none is unlocking; the characters screen is not yet open to the player.
    ChestManager::chestBeingOpened = false;
    ChestManager::chestOpeningSlot = true;
    ChestManager::chestSlots.assign(ChestManager::chestSlots.size(), true);
    // One coin short of the price, so a chest cannot be bought yet.
    Inventory::SetCurrency(Currency::Coin, Variables::GetInt("CostToBuyChest") - 1);
    PlayerPrefsManager::SetInt(PlayerPrefInts::FTUEReadyToSeeCharactersScreen, 0);
    Store::SetInt("MenuFTUE_Perk", 0);
    EXPECT_THAT(shown(), ElementsAre(true, false, false, false));

    // A single free slot and exactly the price are enough to turn all four answers round.
    ChestManager::chestSlots.back() = false;
    Inventory::SetCurrency(Currency::Coin, Variables::GetInt("CostToBuyChest"));
    PlayerPrefsManager::SetInt(PlayerPrefInts::FTUEReadyToSeeCharactersScreen, 1);
    EXPECT_THAT(shown(), ElementsAre(false, true, true, true));

    // The animators follow only after the notifiers are refreshed, and half a second leaves time
    // for their transitions.
    UINotifier::UpdateNotifiers();
    Pass(0.5f);
    EXPECT_TRUE(badges[0]->Get<Animator>()->IsInState("Hidden"));
    EXPECT_TRUE(badges[1]->Get<Animator>()->IsInState("Shown"));

    // This condition holds at the moment, so the badge would otherwise have reason to show.
    // Reopening the screen it sits on counts as having seen it, and the badge switches itself off
    // although its parent is active again.
    const Ref<UINotifier> once = badge(ChestPurchaseable, true);
    const Ref<Object> screen = Make("{name: Screen}");
    once->Owner()->SetParent(screen);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FALSE(once->Owner()->Active());
}

}  // namespace
