/*
 * Builds small canvases from inline text, presses and drags on them through the platform input,
 * and checks where rectangles end up and who hears what. Show makes the canvas and subscribes to
 * its buttons, Drag feeds one pointer event a frame at points given in canvas units, and the names
 * of clicked buttons gather in clicked. The expected numbers rest on a canvas of 540 by 960 units
 * with its centre at the origin, so its edges lie at 270 and 480.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PointerSpy final : public Component, public PointerListener {
public:
    void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }

    std::vector<std::string> heard;
};

class CanvasTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        root = Make("{Canvas: {}, children: [" + children + "]}");
        // Buttons that exist now are heard; one added later has to be subscribed by its test.
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            button->onClick.Subscribe(this, [this, button] { clicked.push_back(button->Owner()->name); });
        }
        Step();
    }
    Object& Named(std::string_view name) const { return *root->FindDescendant(name); }
    Area OnCanvas(std::string_view name) const {
        const Area area = Rect::AreaOf(Named(name));
        return {Named(name).ToWorld({area.min, 0}), Named(name).ToWorld({area.max, 0})};
    }
    void Drag(Vec2 from, Vec2 to) {
        constexpr int moves = 6;
        const Ref<Canvas> canvas = root->Get<Canvas>();
        Input::FeedPress(0, canvas->WorldToScreen({from, 0}));
        Step();
        for (int i = 1; i <= moves; ++i) {
            Input::FeedMove(0, canvas->WorldToScreen({Lerp(from, to, static_cast<float>(i) / moves), 0}));
            Step();
        }
        Input::FeedRelease(0, canvas->WorldToScreen({to, 0}));
        Step(2);
    }
    void Tap(Vec2 point) { Drag(point, point); }

    Ref<Object> root;
    std::vector<std::string> clicked;
};

}  // namespace

TEST_F(CanvasTest, RectanglesFollowTheirAnchors) {
    // The last case, worked through: half the width runs from -270 to 0, a size of -20 leaves 250
    // of its 270, and the offset of 5 shifts the centre from -135 to -130, giving -255 to -5. The
    // four numbers of fill are insets from left, top, right and bottom.
    const struct {
        std::string rect;
        Area expected;
    } cases[] = {
        {"{anchor: top, at: [0, -40], size: [200, 60]}", {{-100, 410}, {100, 470}}},
        {"{anchor: bottom_left, pivot: bottom_left, size: 10}", {{-270, -480}, {-260, -470}}},
        {"{fill: [1, 2, 3, 4]}", {{-269, -476}, {267, 478}}},
        {"{anchor: bottom, pivot: bottom, fillX: [20, 0], size: [0, 50]}", {{-250, -480}, {270, -430}}},
        {"{anchor: [0, 0, 0.5, 1], size: [-20, 0], at: [5, 0]}", {{-255, -480}, {-5, 480}}},
    };
    for (const auto& [rect, expected] : cases) {
        Show("{name: Group, children: [{name: Box, Rect: " + rect + "}]}");
        EXPECT_EQ(OnCanvas("Box"), expected) << rect;
    }
}

TEST_F(CanvasTest, IsNeverSmallerThanItsReference) {
    Show("{name: Corner, Rect: {anchor: top_right}}");
    // The scale is the smaller of the two ratios to 540 by 960. 1080 by 2340 gives 2 and 2.44, so
    // 2, and a canvas of 540 by 1170; 720 by 960 gives 1.33 and 1, so a canvas of 720 by 960. Half
    // of that is the corner.
    for (const auto& [pixels, corner] : {std::pair(IVec2(1080, 2340), Vec2(270, 585)), {{720, 960}, {360, 480}}}) {
        Screen::SetPictureSize(pixels);
        Step();
        EXPECT_EQ(Vec2(Named("Corner").Position()), corner);
        EXPECT_EQ(CanvasQueries::ScreenCentre(Named("Corner")), Vec2(pixels));
    }
}

TEST_F(CanvasTest, AnObjectLiftedOutAndPutBackKeepsItsRectangle) {
    Show(R"({name: Card, Rect: {anchor: top, at: [30, -200], size: 200}, children: [{name: Box, Rect: {fill: 10}}]},
            {name: Overlay, Rect: {fill: 0}})");
    const Area before = OnCanvas("Box");
    for (const char* parent : {"Overlay", "Card"}) {
        Named("Box").SetParent(Named(parent));
        Step();
        EXPECT_EQ(OnCanvas("Box"), before) << parent;
    }
    // Back under Card its offset is 0 again, so a move of 7 shows up as exactly 7.
    Named("Box").Move({7, 0, 0});
    Step();
    EXPECT_EQ(Named("Box").Get<Rect>()->at, Vec2(7, 0));
}

TEST_F(CanvasTest, NestedGroupsCloseUpOverInactiveChildren) {
    Show(R"({name: List, Rect: {pivot: top, size: [100, 0]},
             LayoutGroup: {direction: Column, spacing: 10, padding: 5, fit: Height, stretchChildren: true},
             children: [{name: First, Rect: {size: 20}},
                        {name: Grid, Rect: {}, LayoutGroup: {direction: Grid, columns: 2, fit: Height},
                         children: [{Rect: {size: 30}}, {Rect: {size: 30}}, {name: Last, Rect: {size: 30}}]}]})");
    // The list's top is at 0. Padding of 5 and First's 20 end at -25, spacing puts the grid at
    // -35, and Last is alone in the second row of 30, from -65 to -95, centred.
    EXPECT_EQ(OnCanvas("First"), (Area{{-45, -25}, {45, -5}}));
    EXPECT_EQ(OnCanvas("Last"), (Area{{-15, -95}, {15, -65}}));
    Named("First").SetActive(false);
    Step();
    // First takes its spacing with it: 5 + 60 + 5 = 70.
    EXPECT_EQ(OnCanvas("List"), (Area{{-50, -70}, {50, 0}}));
}

TEST_F(CanvasTest, APressGoesToTheTopmostTarget) {
    // Later siblings lie on top of Lower. A plain image lets the press through, while a blocking
    // one or a disabled button swallows it. The mask leaves just x from 175 to 225 of its wide
    // button, so a tap at the origin misses that.
    const struct {
        std::string over;
        std::vector<std::string> expected;
    } cases[] = {
        {"{name: Upper, Button: {}}", {"Upper"}},
        {"{Image: {}}", {"Lower"}},
        {"{Image: {blocksPointer: true}}", {}},
        {"{Button: {interactable: false}}", {}},
        {"{CanvasGroup: {interactable: false}, children: [{Button: {}}]}", {}},
        {"{CanvasGroup: {blocksPointer: false}, children: [{Button: {}}]}", {"Lower"}},
        {"{CanvasGroup: {blocksPointer: false}, children: [{name: Free, CanvasGroup: {ignoreParents: true}, Button: "
         "{}}]}",
         {"Free"}},
        {"{Rect: {at: [200, 0], size: 50}, Mask: {}, children: [{Rect: {size: 900}, Button: {}}]}", {"Lower"}},
        {"{scale: 0, Button: {}}", {"Lower"}},
    };
    for (const auto& [over, expected] : cases) {
        Show("{name: Lower, Rect: {size: 100}, Button: {}}, " + over);
        EXPECT_EQ(CanvasQueries::AcceptsPress(Named("Lower")), Contains(expected, "Lower")) << over;
        Tap({0, 0});
        EXPECT_EQ(std::exchange(clicked, {}), expected) << over;
        // Show does not remove the previous canvas, whose targets could take the next case's tap.
        root->DestroyNow();
    }
}

TEST_F(CanvasTest, ListenersHearAPressThatLeavesThem) {
    Show("{name: Pad, Rect: {size: 100}}");
    const Ref<PointerSpy> spy = Named("Pad").Add<PointerSpy>();
    Tap({0, 0});
    EXPECT_THAT(std::exchange(spy->heard, {}), ElementsAre("enter", "down", "up", "click", "exit"));
    // The pad reaches to 50, so the second move, at 66.7, leaves it. The release still goes to the
    // object that was pressed, but is no click.
    Drag({0, 0}, {200, 0});
    EXPECT_THAT(spy->heard, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(CanvasTest, AKeysTapPassesThroughButtons) {
    Show("{name: Pad}, {name: Cover, Button: {}}");
    const Ref<PointerSpy> spy = Named("Pad").Add<PointerSpy>();
    // The key is not let go here; the "up" heard within ten frames belongs to a tap that ends by
    // itself.
    Input::FeedKey(Key::Space, true);
    Step(10);
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_THAT(spy->heard, testing::Contains("up"));
}

TEST_F(CanvasTest, DraggingAListScrollsItInsteadOfClicking) {
    Show(R"({name: List, Rect: {size: 200}, Mask: {}, ScrollView: {content: ./Rows}, children: [
              {name: Rows, Rect: {anchor: top, pivot: top, size: [200, 500]}, children: [{name: Row, Button: {}}]}]})");
    ScrollView& list = *Named("List").Get<ScrollView>();
    // The rows can scroll 500 - 200 = 300, and this drag of 490 pulls them past that. The two
    // seconds after it let them settle.
    Drag({0, -90}, {0, 400});
    Pass(2);
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_EQ(OnCanvas("Rows").min.y, -100) << "it springs back to its end";
    EXPECT_EQ(list.NormalizedPosition().y, 0);

    list.SetVerticalPosition(1);
    Tap({0, 0});
    EXPECT_EQ(OnCanvas("Rows").max.y, 100);
    EXPECT_THAT(clicked, ElementsAre("Row"));
}

TEST_F(CanvasTest, TogglesAndSlidersShowTheirValues) {
    Show(R"({name: Switch, Rect: {at: [0, 200], size: 50}, Toggle: {shownWhileOn: ./Tick}, children: [{name: Tick}]},
            {name: Bar, Rect: {size: [200, 20]}, Slider: {interactable: true, maxValue: 8, fill: ./Fill},
             children: [{name: Fill, Rect: {}}]})");
    EXPECT_FALSE(Named("Tick").Active());
    Tap({0, 200});
    EXPECT_TRUE(Named("Tick").Active());

    // Once pressed, the bar follows the pointer even above it, where x alone counts: 50 of 200
    // units from the left is a quarter of 8, so 2.
    Drag({90, 0}, {-50, 60});
    EXPECT_EQ(Named("Bar").Get<Slider>()->GetValue(), 2);
    EXPECT_EQ(OnCanvas("Fill"), (Area{{-100, -10}, {-50, 10}}));
}
