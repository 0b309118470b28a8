/*
 * Paints canvases into a draw list or captures the rendered screen, and checks how text is fitted
 * and wrapped, what masks and fills leave over, and how much memory the letters take. Show builds
 * a canvas around one child, and Painted returns the box around its painted vertices, in canvas
 * units about the centre. The last two tests need no canvas: they try line breaking and markup on
 * plain strings.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Markup.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Unicode.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace {

constexpr char sources[] = R"(
font default_font:
  characters: Сундукоткрыть宝箱を開けるくだいさて超お得！
  faces: [{file: Mplus2-ExtraBold.otf, upTo: 11903}, {file: NotoSansCJK-Bold.ttc, language: ja}]
picture plate:
  size: 30
  slice: 10
  svg: <rect width="30" height="30" fill="#f00"/><rect y="10" width="30" height="20" fill="#00f"/>
)";

class CanvasDrawing : public EngineTest {
protected:
    CanvasDrawing() { Define(sources); }

    Ref<Object> Show(const std::string& child) {
        canvas = Make<Canvas>("{Canvas: {}, children: [" + child + "]}");
        Step();
        return canvas->Owner()->Child(0);
    }
    /// The box around everything painted.
    Area Painted() {
        painter.GetAtlas().BeginFrame();
        painter.Paint(*canvas, list);
        // Starts inside out so that the first vertex sets both corners; with nothing painted it
        // stays that way.
        Area area{Vec2(1e6f), Vec2(-1e6f)};
        for (const Vertex& vertex : list.Vertices()) {
            area = {glm::min(area.min, Vec2(vertex.position)), glm::max(area.max, Vec2(vertex.position))};
        }
        return area;
    }

    Ref<Canvas> canvas;
    CanvasPainter painter;
    DrawList list;
};

}  // namespace

TEST_F(CanvasDrawing, TextStaysInsideItsRectangleInAnyScript) {
    const Ref<Label> label = Show("{Rect: {size: [120, 60]}, Label: {size: 30, outline: 0.1}}")->Get<Label>();
    label->SetText("Go");
    EXPECT_EQ(label->FittedSize(), 30);
    // The long German word offers no space to break at, so it has to shrink. The lower bound of 80
    // keeps the fit from shrinking far more than needed.
    for (const char* text : {"Open the chest and see what you got", "Benachrichtigungseinstellungen",
                             "открыть Сундук открыть", "宝箱を開けてください宝箱を開ける"}) {
        label->SetText(text);
        const Area painted = Painted();
        EXPECT_LT(label->FittedSize(), 30) << text;
        EXPECT_GT(painted.Size().x, 80) << text;
        EXPECT_LT(std::max(-painted.min.x, painted.max.x), 60 + 3) << text;
        EXPECT_LT(std::max(-painted.min.y, painted.max.y), 30 + 6) << text;
    }
}

TEST_F(CanvasDrawing, APhraseTooWideForItsLineShrinksWhole) {
    Unicode::SetLanguage("ja");
    // Two lines of two characters would fit at full size.
    const Ref<Label> label = Show("{Rect: {size: [64, 70]}, Label: {size: 30, text: 超お得！}}")->Get<Label>();
    // Four characters across 64 units leave 16 for each, hence a size under 17.
    const Area painted = Painted();
    EXPECT_LT(label->FittedSize(), 17);
    EXPECT_LT(painted.Size().y, 20) << "on one line";
    EXPECT_GT(painted.Size().x, 56);
    // The language is global and would stay Japanese for the tests that follow.
    Unicode::SetLanguage("en");
}

TEST_F(CanvasDrawing, WrappedLinesAreEvenedOut) {
    Show("{Rect: {size: [400, 100]}, Label: {size: 30, text: Unlock the chest and open it now}}");
    EXPECT_LT(Painted().Size().x, 290);
}

TEST_F(CanvasDrawing, ALabelInARowLeavesRoomForItsNeighbours) {
    const Ref<Object> row = Show(R"({Rect: {size: [150, 40]}, LayoutGroup: {spacing: 10}, children: [{Rect: {size: 40}},
        {Rect: {size: [0, 40]}, Label: {text: Incomprehensibilities, fit: Width}}]})");
    // Of 150 units the neighbour takes 40 and the spacing 10, so the text has to shrink to about
    // 100 or a little less.
    EXPECT_NEAR(row->Child(1)->Get<Rect>()->Size().x, 97, 3.1);
}

TEST_F(CanvasDrawing, FindsTheLinkUnderThePointer) {
    const Ref<Label> label =
        Show("{Rect: {size: [400, 200]}, Label: {text: 'plain words<br><link>our <u>terms</u></link>'}}")->Get<Label>();
    // The label has two lines about the centre, so y = -17 hits the second and 17 the first; x =
    // 150 lies beyond the link's end. What comes back is the link's text without the inner tag.
    EXPECT_EQ(label->LinkAt(canvas->WorldToScreen({0, -17, 0})), "our terms");
    EXPECT_EQ(label->LinkAt(canvas->WorldToScreen({0, 17, 0})), std::nullopt);
    EXPECT_EQ(label->LinkAt(canvas->WorldToScreen({150, -17, 0})), std::nullopt);
}

TEST_F(CanvasDrawing, MasksAndFillsCutTheGeometryOfOneBatch) {
    Show(R"({Rect: {size: 100}, Mask: {}, children: [
        {Rect: {size: 300}, Image: {picture: plate, fillAmount: 0.25, fillFrom: Clockwise}},
        {Rect: {at: [25, 25], size: 40}, Label: {text: Hi}}]})");
    // A quarter clockwise from the top leaves the upper right of the image, 0 to 150 each way, and
    // the mask cuts that to 50. Cutting the vertices themselves lets image and text share one
    // command.
    const Area painted = Painted();
    EXPECT_LT(glm::distance(painted.min, Vec2(0)) + glm::distance(painted.max, Vec2(50)), 0.01f);
    EXPECT_EQ(list.Commands().size(), 1u);
}

TEST_F(CanvasDrawing, ASlicedPictureKeepsItsBorderAndFadesWithItsGroup) {
    Show(R"({Image: {colour: "#000000"}, children: [
        {Rect: {size: 400}, CanvasGroup: {alpha: 0.5}, Image: {picture: plate}}]})");
    const Snapshot shot = Graphics::Capture();
    // 400 units centred on a height of 960 put the top edge at 280. The red border keeps its 10
    // units, so 8 down is red and 60 down is blue; stretched, red would reach 133 down. Half alpha
    // over black gives 128.
    constexpr int top = 280;
    EXPECT_NEAR(shot.At(270, top + 8).r, 128, 2);
    EXPECT_NEAR(shot.At(270, top + 60).b, 128, 2);
    EXPECT_EQ(shot.At(270, top - 2), PackedColour(Color::Black()));
}

TEST_F(CanvasDrawing, TheAtlasHoldsWhatTheScreenShowsAndDropsWhatItNoLongerShows) {
    constexpr size_t largestPage = size_t{2048} * 2048 * 4;
    const Ref<Label> label =
        Show("{Rect: {size: [9000, 3000]}, Label: {shrink: false, wrap: false, outlineColour: '#ff0000'}}")
            ->Get<Label>();
    Graphics::Capture();
    const size_t withoutText = Graphics::PictureBytes();
    label->SetText("Hi");
    const Snapshot greeting = Graphics::Capture();
    EXPECT_LE(Graphics::PictureBytes() - withoutText, largestPage / 4) << "a little text takes a small page";

    // Each frame's letters fit on one page, and all of them together on several.
    size_t most = 0;
    label->SetText("ABCDEFGHIJKLM");
    label->size = 600;
    for (int frame = 0; frame < 8; ++frame) {
        // A new outline calls for new letter images, so earlier ones must be dropped for the total
        // to stay within one page.
        label->outline = 0.02f * static_cast<float>(frame + 1);
        Graphics::Capture();
        most = std::max(most, Graphics::PictureBytes() - withoutText);
    }
    EXPECT_LE(most, largestPage);

    // Text, size and outline go back to those greeting was captured with, so equal pixels mean the
    // letters were painted again correctly.
    label->SetText("Hi");
    label->size = 28;
    label->outline = 0;
    EXPECT_EQ(Graphics::Capture().pixels, greeting.pixels) << "painted again from a fresh page";
}

TEST(Unicode, TextWithoutSpacesBreaksOnlyBetweenWords) {
    // '^' marks a character that may start a line.
    const struct {
        // There is one mark for each character of the text, not for each byte: in 敵を倒そう the third
        // may begin a line. The first character is left unmarked.
        std::string language, text, starts;
    } cases[] = {
        {"ja", "超お得！", "    "},
        {"ja", "お買い得", "    "},
        {"ja", "ベリーひとつかみ", "   ^    "},
        {"ja", "ゴー！ショップ", "   ^   "},
        {"ja", "敵を倒そう", "  ^  "},
        {"zh-Hans", "退出登录", "  ^ "},
        {"zh-Hans", "超值特惠！", "  ^  "},
        {"zh-Hant", "超值優惠！", "  ^  "},
        // A word of one character between longer words stands alone.
        {"zh-Hans", "浆果大丰收", "  ^^ "},
        // Characters the dictionary knows no word for hold together.
        {"zh-Hant", "要用莓果兌換", "  ^ ^ "},
        {"ko", "다시 시작", "   ^ "},
    };
    for (const auto& [language, text, starts] : cases) {
        Unicode::SetLanguage(language);
        std::string found;
        for (const bool start : Unicode::LineStarts(Unicode::Decode(text))) {
            found += start ? '^' : ' ';
        }
        EXPECT_EQ(found, starts) << language << ": " << text;
    }
    Unicode::SetLanguage("en");
}

TEST(Markup, TakesOutOnlyItsOwnTags) {
    Unicode::SetLanguage("tr");
    const Markup markup = Markup::Parse("i<color=#ff0000>b</color></size> <3 <color=nope>\xff", true);
    // Turkish turns i into a dotted capital. The closing tag without an opener is taken out, while
    // the lone bracket and the unreadable colour stay as text and are capitalised with it. The
    // invalid byte becomes the replacement character.
    EXPECT_EQ(markup.characters, U"İB <3 <COLOR=NOPE>\uFFFD");
    EXPECT_EQ(markup.styles[1].colour, (Color{1, 0, 0, 1}));
    EXPECT_EQ(markup.styles[2].colour, std::nullopt);
}
