/*
 * Builds widgets from short content strings, drives them with clicks, frames and calls by name,
 * and reads back what they did. Make creates the objects, Step runs a number of frames and Pass a
 * stretch of seconds, so most checks depend on how much time went by before them. Effects that
 * leave the scene are caught in shared places such as Device::facts, Store and Vibrator, which the
 * tests set up before the call they examine.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/MeshRenderer.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "ui/feedback/Haptics.h"
#include "ui/feedback/UseSavedAudio.h"
#include "ui/framework/AnimationEventRelay.h"
#include "ui/framework/ColorVariant.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UI3DBackground.h"
#include "ui/framework/UIToggleManager.h"

using testing::ElementsAre, testing::HasSubstr;

namespace {

using Widgets = EngineTest;

TEST_F(Widgets, APressActsAtTheEndOfItsAnimationAndLocksEveryButton) {
    const auto first = Make<SuperButton>("{Rect: {}, SuperButton: {audioOnAnimStart: ''}}");
    // Without an animation this button acts inside OnClick itself, so the last check needs no time
    // to pass.
    const auto second = Make<SuperButton>("{Rect: {}, SuperButton: {audioOnAnimStart: '', animationType: None}}");
    std::string acted;
    first->onAnimFinish.Subscribe(this, [&] { acted += "first "; });
    second->onAnimFinish.Subscribe(this, [&] { acted += "second"; });

    first->OnClick();
    // These clicks come 0.1 and 0.45 seconds after the first press, and both are refused. By the
    // second of them the first button has already acted, so the lock outlasts the action; at 0.57
    // seconds it is gone.
    for (const float wait : {0.1f, 0.35f}) {
        Pass(wait);
        second->OnClick();
    }
    EXPECT_EQ(acted, "first ");
    Pass(0.12f);
    second->OnClick();
    EXPECT_EQ(acted, "first second");
}

TEST_F(Widgets, APressCutShortIsUndoneAndDoesNotAct) {
    const auto button = Make<SuperButton>("{Rect: {}, SuperButton: {audioOnAnimStart: ''}}");
    button->onAnimFinish.Subscribe(this, [] { ADD_FAILURE(); });
    button->OnClick();
    Step(3);
    // Proves that the press animation is under way, so that disabling the button really interrupts
    // it. The scale must return to exactly 1, and the subscribed failure must not fire.
    EXPECT_GT(button->Owner()->LocalScale().x, 1);
    button->SetEnabled(false);
    Pass(0.5f);
    EXPECT_EQ(button->Owner()->LocalScale().x, 1);
}

TEST_F(Widgets, PlainButtonsCanBeDelayedThrottledAndAnimated) {
    const auto button = Make<Button>(R"(
        Button: {onClick: [ButtonAnimation.OnClick]}
        StopRapidPressButton: {minTimeBetweenClicks: 0.5}
        EnableButtonAfterDelay: {button: ., delay: 0.2}
        ButtonAnimation: {transformToAnimate: .})");
    // The delay of 0.2 seconds holds the button back from the start, before any click.
    EXPECT_FALSE(button->Interactable());
    Pass(0.3f);
    EXPECT_TRUE(button->Interactable());

    // One click sets off both helpers: after 0.1 seconds the button is grown to about 1.2 and
    // locked, and after 0.6 the minimum of 0.5 between clicks is over.
    button->OnClick();
    Pass(0.1f);
    EXPECT_FALSE(button->Interactable());
    EXPECT_NEAR(button->Owner()->LocalScale().x, 1.2f, 0.03f);
    Pass(0.5f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(Widgets, EveryTabCanBeChosenByIndex) {
    const auto tabs = Make<UIToggleManager>(R"(
        UIToggleManager: {defaultToggleButton: ./Tab0}
        children:
          - {repeat: 3, name: "Tab${i}", Animator: {}, UIToggleButton: {anim: ., screenGameOject: ./Page}, children: [{name: Page}]})");
    // Three tabs have the indices 0 to 2. The indices 3 and -1 fall outside and must leave the
    // choice at Tab2, not clear it.
    for (const auto& [index, shown] : {std::pair{2, "Tab2"}, {3, "Tab2"}, {-1, "Tab2"}, {1, "Tab1"}}) {
        tabs->RegisterActiveButton(index);
        for (const Ref<Object> tab : tabs->Owner()->Children()) {
            EXPECT_EQ(tab->Child(0)->Active(), tab->name == shown) << index;
        }
    }
}

TEST_F(Widgets, ATallScreenGetsMarginsForItsNotch) {
    Screen::SetWindowSize({1080, 2340});
    const Ref<Rect> safe =
        Make("{Rect: {}, Canvas: {}, children: [{Rect: {fill: 0}, IPhoneXCompliance: {}}]}")->Child(0)->Get<Rect>();
    Step();
    // The canvas is half the window's 2340 pixels high, 1170 units, and the margins take 130 of
    // them. The centre sits 15 lower, so the top margin is 30 larger than the bottom one: 80 and
    // 50.
    EXPECT_NEAR(safe->Size().y, 1170 - 130, 0.1f);
    EXPECT_NEAR(safe->Owner()->LocalPosition().y, -15, 0.1f);
}

TEST_F(Widgets, AGroupCanEscapeItsParentsBlockingAndStillFade) {
    const Ref<Object> inner = Make(R"(
        CanvasGroup: {alpha: 0.5, interactable: false}
        children: [{CanvasGroup: {alpha: 0.5}, children: [{CanvasGroup: {}, IgnoreParentGroupExceptAlpha: {}}]}])")
                                  ->Child(0)
                                  ->Child(0);
    Step(2);
    // Alpha still multiplies down the tree, 0.5 * 0.5 * 1 = 0.25, while the outermost group's
    // interactable: false no longer reaches the inner one.
    EXPECT_EQ(CanvasGroup::StateOf(*inner).alpha, 0.25f);
    EXPECT_TRUE(CanvasGroup::StateOf(*inner).interactable);
}

TEST_F(Widgets, ListItemsShrinkTowardsTheEdge) {
    const Ref<Object> items = Make(R"(
        Rect: {}
        Canvas: {}
        children:
          - Rect: {size: 300}
            ScrollView: {content: ./Items, viewport: .}
            ScrollShrink: {direction: Vertical}
            children:
              - name: Items
                Rect: {size: 300}
                children: [{repeat: [0, 130], Rect: {at: [0, $item]}, ScrollShrinkItem: {}}])")
                                  ->FindDescendant("Items");
    Step(2);
    EXPECT_NEAR(items->Child(0)->LocalScale().x, 1, 0.001f);
    // The view reaches 150 either way from its centre, so an item at 130 is 20 from the edge and
    // scaled to 0.2. The one in the centre is far enough away for full size.
    EXPECT_NEAR(items->Child(1)->LocalScale().x, 0.2f, 0.001f);

    // Screens fill their lists as they open, after the list has looked for its items.
    const Ref<Object> added = Instantiate(items->Child(0), items);
    // 10 from the lower edge, which gives 0.1. The copy must be noticed although it joined after
    // the start.
    added->Get<Rect>()->SetAnchoredPosition(Vec2(0, -140));
    Step(2);
    EXPECT_NEAR(added->LocalScale().x, 0.1f, 0.001f);
}

TEST_F(Widgets, BackdropsPanScrollAndSpinInGameTime) {
    const Ref<Object> root = Make(R"(
        children:
          - LoopingScroll: {children: [./Tile0, ./Tile1, ./Tile2], spacing: 10, panSpeed: -100}
            children: [{repeat: 3, name: "Tile${i}", Rect: {size: 80}}]
          - {Image: {}, UIScrollingUV: {targetImage: ., autoScroll: true, scrollRate: [0.5, 0]}, SpriteRotator: {rotateSpeed: [0, 0, 90]}})");
    Pass(1);
    // With the clock stopped, a further second must change nothing. The values below are those of
    // one second of game time: 0.5 of a texture and 90 degrees.
    Time::SetScale(0);
    Pass(1);
    EXPECT_EQ(root->Child(0)->FindChild("Tile0")->LocalPosition().x, 90);
    EXPECT_NEAR(root->Child(1)->Get<Image>()->uvRect.x, 0.5f, 0.02f);
    EXPECT_NEAR(root->Child(1)->LocalEuler().z, 90, 2);
}

TEST_F(Widgets, ColourVariantsFollowTheirOwnCategory) {
    const Ref<Object> root = Make(R"(
        children:
          - {Rect: {}, Image: {}, ImageColorVariant: {enumType: RarityColorTypes, variants: ['#ff0000', '#00ff00']}}
          - {Rect: {}, Label: {}, TextColorVariant: {enumType: RarityColorTypes, variants: ['#ff0000', '#00ff00']}}
          - {MeshRenderer: {}, SpriteRendererColorVariant: {enumType: RarityColorTypes,
                                                                      variants: ['#ff0000', '#00ff00']}})");
    const auto colours = [&root] {
        return std::vector<Color>{root->Child(0)->Get<Image>()->colour, root->Child(1)->Get<Label>()->colour,
                                  root->Child(2)->Get<MeshRenderer>()->tint};
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Another category changes to the index of green, and all three must stay red until their own
    // category changes.
    ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, 1);
    EXPECT_THAT(colours(), ElementsAre(red, red, red));
    ColorVariantManager::SetColorIndex(ColorVariantCategories::RarityColorTypes, 1);
    EXPECT_THAT(colours(), ElementsAre(green, green, green));
}

TEST_F(Widgets, ALinkButtonOpensItsAddressAndHidesWithoutOne) {
    std::vector<std::string> opened;
    // Replaces the opening of addresses with a list, so that the test sees what would have been
    // opened.
    Device::facts.openUrl = [&](const std::string& address) { opened.push_back(address); };
    CallByName(*Make("{URLOpen: {urlToOpen: 'https://example.com/a'}}"), "UrlToOpen");
    // Both platforms have an address, and the one for Android is chosen here.
    CallByName(
        *Make("{OpenPlatformSpecificURL: {urlIOS: 'https://example.com/b', urlAndroid: 'https://example.com/c'}}"),
        "OpenURL");
    EXPECT_THAT(opened, ElementsAre("https://example.com/a", "https://example.com/c"));
    // Without an address the object switches itself off while it is being made, before any frame.
    EXPECT_FALSE(Make("{URLOpener: {}}")->Active());
}

TEST_F(Widgets, ALinkInATextOpensTheAddressOfItsWords) {
    // The label needs a font to lay out its text, for the links are found by where their words
    // lie.
    Define("font default_font: {faces: [{file: Mplus2-ExtraBold.otf}]}");
    std::vector<std::string> opened;
    Device::facts.openUrl = [&](const std::string& address) { opened.push_back(address); };
    const Ref<Canvas> canvas = Make<Canvas>(R"(
        Canvas: {}
        children:
          - Rect: {size: [400, 200]}
            Label: {text: '<link>our partners</link><br><link>help@example.com</link><br><link>elsewhere</link>'}
            OpenLinkTMP: {partnersUrl: 'https://example.com/partners', supportAddress: help@example.com})");
    // Presses and releases at one height on the canvas, converted to screen coordinates. A frame
    // runs in between, so the two are seen as separate events.
    const auto tap = [&](float y) {
        Input::FeedPress(0, canvas->WorldToScreen({0, y, 0}));
        Step();
        Input::FeedRelease(0, canvas->WorldToScreen({0, y, 0}));
        Step(2);
    };
    Step();
    tap(34);
    tap(0);
    // Inside the label but above its three lines, so it opens nothing. The lines lie about 34
    // apart around the centre, and the mail address gets a mailto: in front.
    tap(90);
    EXPECT_THAT(opened, ElementsAre("https://example.com/partners", "mailto:help@example.com"));
    tap(-34);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The link 'elsewhere' has no address")));
}

TEST_F(Widgets, ARelayTellsCodeOfEveryEventAndContentOfThoseItLists) {
    const auto relay = Make<AnimationEventRelay>(R"(
        AnimationEventRelay: {eventRelays: [[UI3DBackground.ToggleVisibility true]]}
        UI3DBackground: {disableOnAwake: true, backgroundContainer: ./Scenery}
        children: [{name: Scenery}])");
    std::vector<int> heard;
    relay->onTriggered.Subscribe(this, [&](int index) { heard.push_back(index); });

    // The list holds one event, so index 1 is out of range: it is logged and leaves the scenery
    // hidden, yet subscribers still hear of it. Index 0 reaches both.
    relay->RelayEvent(1);
    EXPECT_THAT(logLines, testing::Contains("Event Relay index [1] out of range!"));
    EXPECT_FALSE(relay->Owner()->Child(0)->Active());
    relay->RelayEvent(0);
    EXPECT_TRUE(relay->Owner()->Child(0)->Active());
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(Widgets, ButtonsTellTheBackdropWhereToLookAndAnalyticsWhoOpenedAScreen) {
    // Nothing in the button's content names this object; the notifier has to find the backdrop
    // itself.
    const Ref<UI3DBackground> backdrop = Make<UI3DBackground>("{UI3DBackground: {cameraAnimator: .}, Animator: {}}");
    const auto button = Make<Button>(R"(
        Button: {onClick: [UI3DBackgroundNotifier.SetLocation Characters,
                           ButtonThatChangedPanel.SetButtonThatChangedPanel CharacterSelect]}
        UI3DBackgroundNotifier: {}
        ButtonThatChangedPanel: {})");
    button->OnClick();
    Step();
    EXPECT_EQ(backdrop->GetCurrentLocation(), ToInt(UIBackgroundIDs::Characters));
    // The name is passed on with a small first letter.
    EXPECT_EQ(AnalyticsManager::buttonThatChangedPanel, "characterSelect");
}

TEST_F(Widgets, ASwitchStoredAsZeroIsRewrittenSoThatItStaysOff) {
    Store::SetInt("MusicOn", 0);
    UseSavedAudio::ApplySavedVolumes();
    EXPECT_EQ(Store::GetInt("MusicOn"), -1);
    // This switch was not stored beforehand and comes out as on, unlike the stored 0, which is
    // kept as -1.
    EXPECT_EQ(Store::GetInt("SoundOn"), 1);
}

TEST_F(Widgets, VibrationHonoursTheStoredSwitchFromItsFirstUse) {
    Store::SetInt("hapticsEnabled", 0);
    // The first use comes without Init or any setter, so the stored 0 has to be read by this call.
    Haptics::Vibrate();
    EXPECT_TRUE(Vibrator::Recent().empty());

    Vibrator::apiLevel = 24;
    Haptics::SetHapticsEnabled(true);
    Haptics::Init();
    // At this API level the success pattern leaves no record; only the plain vibration after it
    // does.
    Haptics::Play(Haptics::Kind::Success);
    Haptics::Vibrate();
    EXPECT_THAT(Vibrator::Recent(), ElementsAre(Haptics::Kind::Vibration));
}

}  // namespace
