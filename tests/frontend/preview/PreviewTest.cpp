/*
 * Checks the lending of portrait slots, the orbiting preview camera, and the runner's walk to a
 * prop on the map. The first two build just the component they need from a short scene description
 * and call it directly. The walk needs the whole hub, and is followed frame by frame while the
 * stage's own routine moves the runner.
 */
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "frontend/preview/InputHandler.h"
#include "frontend/preview/PortraitManager.h"
#include "support/GameTest.h"

namespace {

using Portraits = EngineTest;

TEST_F(Portraits, LendEachSlotOnceAndReuseTheFirstWhenAllAreBusy) {
    const Ref<PortraitManager> portraits = Make<PortraitManager>(R"(
        PortraitManager: {portraitCameras: [./A, ./B], subjectContainers: [./A/Stand, ./B/Stand]}
        children:
          - {name: A, Camera: {}, children: [{name: Stand}]}
          - {name: B, Camera: {}, children: [{name: Stand}]})");
    const PortraitManager::PortraitItem item{Make("{name: Hero, children: [{name: Hat}]}")};

    EXPECT_EQ(portraits->ShowPortrait(item), 0);
    EXPECT_EQ(portraits->ShowPortrait(item), 1);
    // The hat is a child of the hero, so this shows that the layer is set on the whole subject and
    // not only on its root.
    EXPECT_EQ(Object::Find("B/Stand/Hero/Hat")->layer, Layer::Portrait);
    // Only the first call finds the slot in use. Slot 1 is then free while slot 0 is still busy,
    // so it is lent next.
    EXPECT_TRUE(portraits->TogglePortrait(1, false));
    EXPECT_FALSE(portraits->TogglePortrait(1, false));
    EXPECT_EQ(portraits->ShowPortrait(item), 1);

    EXPECT_EQ(portraits->ShowPortrait(item), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The replaced portrait has until the next step to go; after that the stand holds just the new
    // one.
    Step();
    EXPECT_EQ(Object::Find("A/Stand")->ChildCount(), 1);
}

using OrbitViewer = EngineTest;

TEST_F(OrbitViewer, ZoomsWithinItsRangeAndDriftsWhenLeftAlone) {
    const Ref<InputHandler> viewer = Make<InputHandler>(
        "{Camera: {}, InputHandler: {mainCam: ., startingDistance: 500, startingHeight: 0, zoomSpeed: 20}}");
    const auto position = [&] { return viewer->Owner()->Position(); };
    Step(2);
    EXPECT_NEAR(position().x, 100, 0.01f);

    viewer->Pinch({0, 0}, {5, 0}, {100, 0}, {5, 0});
    viewer->Pinch({0, 0}, {-5, 0}, {100, 0}, {5, 0});
    viewer->SetUpgradeScreenMode(true);
    Pass(2);
    // The two pinches together bring the distance from 100 to 80, one zoomSpeed of 20, and the
    // upgrade screen's mode takes three quarters of that: 60.
    EXPECT_NEAR(position().x, 80 * 0.75f, 0.01f);
    EXPECT_EQ(viewer->Get<Camera>()->viewport, Vec4(0, 0.55f, 1, 0.4f));

    Pass(3);
    EXPECT_NEAR(std::atan2(position().z, position().x), 2 * 0.15f, 0.02f);
}

using PreviewStage = GameTest;

TEST_F(PreviewStage, TheRunnerWalksToAPropAndBack) {
    Play(
        "store JungleUpgrades \"2,0,0,0\"\ninclude hub.inc\nexpect active.Camp/Tent == 1\nexpect active.Camp/Flag == "
        "0");
    CharacterPreviewArea& stage = *CharacterPreviewArea::instance;
    const Ref<Object> runner = Object::Find("MenuDravik");
    const Vec3 home = runner->Position();
    const UpgradeInfo info = Object::Find("CharacterPreviewArea/Jungle")->Get<MenuEnvironment>()->GetUpgradeInfo(0);

    stage.Start(stage.UpgradeEnvironmentWait(0, info));
    // The routine goes out and back in one piece, so the closest approach has to be recorded on
    // the way: the final position alone would not show that the prop was reached. The cap of 600
    // frames ends a walk that never finishes.
    float nearest = glm::distance(home, info.upgradePoint);
    for (int frame = 0; frame < 600 && stage.unlockingCharacter; ++frame) {
        nearest = std::min(nearest, glm::distance(runner->Position(), info.upgradePoint));
        Step();
    }
    EXPECT_NEAR(nearest, 0, 0.01f);
    EXPECT_NEAR(glm::distance(runner->Position(), home), 0, 0.01f);
    Play("expect panel.Upgrade == 1");
}

}  // namespace
