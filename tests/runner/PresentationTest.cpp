/*
 * Checks what the player sees: the camera's field of view, shake and framing, a marker on the
 * canvas, the bend of the world, drop shadows and highlights. The Presentation tests need a run,
 * while the Props tests build small objects from text with Make. Bend settings are read back from
 * ShaderGlobals, where the shaders' values are kept.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/core/SavedAnimCurve.h"
#include "progression/items/CostumeItem.h"
#include "runner/camera/ChaseCam.h"
#include "support/RunTest.h"

namespace {

using Presentation = RunTest;

TEST_F(Presentation, TheCameraCapsItsFieldOfViewAndAStrongerShakeWins) {
    StartRun();
    ChaseCam& camera = *ChaseCam::instance;
    SavedAnimCurve huge;
    huge.curve = Curve::Constant(200);
    camera.PopFOV(huge);
    Step();
    EXPECT_EQ(camera.cam->fieldOfView, 140);

    // The weaker shake lasts half as long, so it would have ended by now.
    camera.Shake(5);
    camera.Shake(2);
    Pass(0.6f);
    // The runner is in the middle lane, so the camera's x is 0 unless it is shaking.
    EXPECT_NE(camera.Owner()->Position().x, 0);
    Pass(0.5f);
    EXPECT_NEAR(camera.Owner()->Position().x, 0, 1e-4);
}

TEST_F(Presentation, AMarkerStaysOverTheRunner) {
    StartRun();
    const Ref<Object> marker = Make("{Rect: {}, CharacterNotificationBoneFollower: {}}", Object::Find("Canvas"));
    // The swipe moves the runner off the centre, so a marker that merely stayed in the middle of
    // the screen would fail.
    Play("swipe left\nwait 1");
    const Vec2 bone = Camera::Main()->WorldToScreen(CostumeItem::notificationTransformGlobal->Position());
    EXPECT_LT(glm::distance(CanvasQueries::ScreenCentre(*marker), bone), 15);
}

/// A window's size, and the framing that its shape gets.
class Framing : public RunTest, public testing::WithParamInterface<std::pair<IVec2, float>> {};

TEST_P(Framing, ASquarerWindowGetsTheCloserOne) {
    // The size has to be set before StartRun, as the game is started with these options.
    options.size = GetParam().first;
    StartRun();
    EXPECT_EQ(ChaseCam::instance->camAnim->GetFloat("Position"), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Presentation, Framing,
                         testing::Values(std::pair{IVec2(540, 960), 0.0f}, std::pair{IVec2(720, 960), 1.0f}));

TEST_F(Presentation, AnOldGraphicsChipGetsAStraightWorld) {
    Play("include hub.inc");
    // The device changes after the hub is up but before the level starts, so the chip must be
    // looked at when the run begins.
    Device::facts.graphicsName = "Adreno (TM) 330";
    Device::facts.operatingSystem = "Android OS 5.1";
    Play("press UIMenuScreen.StartLevel 0\nuntil runner.state == Running");
    // The keyword alone turns the bend off; its strength is still sent and stays above 0.
    EXPECT_FALSE(ShaderGlobals::Keyword("HR_CW_Enabled"));
    EXPECT_GT(ShaderGlobals::GetFloat("HR_CW_VerticalStrength"), 0);
}

using Props = EngineTest;

TEST_F(Props, AFixedBendIsSentOnceWithItsDistancesNegated) {
    Make("{BendController: {bendSideAmount: 0.5, nearBend: 7}}");
    EXPECT_EQ(ShaderGlobals::GetFloat("HR_CW_SideStrength"), 0.5f);
    EXPECT_EQ(ShaderGlobals::GetFloat("HR_CW_NearBend"), -7);
}

TEST_F(Props, AShadowShrinksWithHeightAndHidesOverAGap) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0. It reaches 2 units to either
    // side.
    Make("{layer: Ground, BoxCollider: {size: [4, 1, 4], center: [0, -0.5, 0]}}");
    const Ref<Object> flier = Make(R"(
        pos: [0, 5.04, 0]
        children: [{name: Shadow, DropShadow: {art: ./Blob, scaleOnDist: true}, children: [{name: Blob}]}])");
    Step();
    // The shadow lies 0.04 above the ground, which is 5 below the flier, and at that distance it
    // has half its size.
    EXPECT_NEAR(flier->Child(0)->Position().y, 0.04, 1e-3);
    EXPECT_NEAR(flier->Child(0)->LocalScale().x, 0.5, 1e-3);
    flier->Move({10, 0, 0});
    Step();
    EXPECT_FALSE(flier->FindDescendant("Blob")->Active());
}

TEST_F(Props, AToggleLightsTheHighlightOfWhatItsNeighbourSpawns) {
    // Glow starts inactive and exists only once the template is spawned, so the toggle must reach
    // an object that its neighbour makes.
    Define(
        "template Lamp: {TraitObjectHighlightReference: {highlight: ./Glow}, children: [{name: Glow, active: false}]}");
    const Ref<Object> post =
        Make("{NestedTemplate: {randomChoicesToSpawn: [Lamp]}, TraitObjectHighlightToggle: {highlightEnabled: true}}");
    Step();
    EXPECT_TRUE(post->FindDescendant("Glow")->Active());
}

}  // namespace
