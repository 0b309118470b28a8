/*
 * Bakes pictures and fonts from inline definitions and checks single pixels, the characters
 * covered and the errors reported. The pictures have a resolution of 1, so that the coordinates in
 * a drawing are also those of its pixels.
 */
#include "engine/canvas/Font.h"
#include "engine/canvas/Picture.h"
#include "support/EngineTest.h"

using CanvasBakers = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Counted from the top left, as in a drawing.
std::vector<uint8_t> PixelOf(const Picture& picture, int x, int y) {
    // The rows are stored from the bottom up with four bytes to a pixel, so y = 8 in a picture 30
    // high is row 21. The result is a copy, because the span points into a local vector.
    const std::vector<uint8_t> pixels = picture.Pixels();
    const auto pixel = std::span(pixels).subspan(4 * ((picture.Size().y - 1 - y) * picture.Size().x + x), 4);
    return {pixel.begin(), pixel.end()};
}

}  // namespace

TEST_F(CanvasBakers, APictureGathersWhatItNamesAndGetsItsOutline) {
    Define(R"yaml(
gradient red: ["#f00", "#f00"]
drawing dot: {svg: '<rect x="10" y="10" width="10" height="10" fill="url(#red)"/>'}
drawing sticker:
  params: {of: ~}
  size: 30
  resolution: 1
  outlines: [{width: 2, drop: 4, colour: "#0000ff"}]
  svg: <use href="#${of}"/>
picture badge: {use: sticker, with: {of: dot}}
)yaml");
    const Picture& badge = *Resources::Load<Picture>("badge");
    // The dot covers 10 to 20 and the outline adds 2 on each side, so blue begins at y = 8 and 7
    // is still clear. The drop of 4 carries it on below, which is why 25 is blue too.
    EXPECT_THAT(PixelOf(badge, 15, 15), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelOf(badge, 15, 8), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(PixelOf(badge, 15, 7), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(PixelOf(badge, 15, 25), ElementsAre(0, 0, 255, 255));
}

TEST_F(CanvasBakers, AModelIsDrawnAsAViewerInFrontOfItSeesIt) {
    Define(R"(
model pair:
  occlusion: 0
  shapes:
    - {box: [1, 2, 1], pos: [0.5, 0, 0], colour: "#ff0000"}
    - {box: [2, 2, 1], pos: [0, 0, -2], colour: "#00ff00"}
picture photo: {size: 40, resolution: 1, model: {name: pair}}
)");
    const Picture& photo = *Resources::Load<Picture>("photo");
    // The viewer faces the model, so its positive x is on the left of the picture. There the red
    // box hides the green one behind it, which shows only on the right.
    EXPECT_THAT(PixelOf(photo, 12, 20), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelOf(photo, 28, 20), ElementsAre(0, 255, 0, 255));
}

TEST_F(CanvasBakers, AFontHoldsOnlyWhatTheTextsUseInEitherCase) {
    Define(R"(
part Sign: {Label: {text: é}}
font small: {textsFrom: [part], faces: [{file: Mplus2-ExtraBold.otf}]}
)");
    const Font& font = *Resources::Load<Font>("small");
    // The text has only the small é; its capital comes with it, and so does a digit that no text
    // uses.
    EXPECT_TRUE(font.Covers(U'é') && font.Covers(U'É') && font.Covers(U'7'));
    EXPECT_FALSE(font.Covers(U'ñ'));
}

TEST_F(CanvasBakers, SayWhatIsWrongAndWhere) {
    // Each faulty definition begins on a line of its own, since the line number is part of what is
    // checked. The errors may come in any order.
    Define(R"(picture torn: {size: 8, svg: <rect}
picture lost: {size: 8, svg: '<use href="#nowhere"/>'}
font latin: {characters: 한, faces: [{file: Mplus2-ExtraBold.otf}]}
font absent: {faces: [{file: Nothing.otf}]})");
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  HasSubstr("test.yaml:1: the SVG cannot be drawn"),
                                  HasSubstr("test.yaml:2: no gradient, drawing or picture is named 'nowhere'"),
                                  HasSubstr("test.yaml:3: the font latin has no glyph for U+D55C"),
                                  HasSubstr("test.yaml:4: no installed font is named 'Nothing.otf'")));
}
