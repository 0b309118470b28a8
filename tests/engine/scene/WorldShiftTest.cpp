/*
 * Shifts the whole world by one offset and checks that objects, particles and trails move by it
 * while canvases stay. The scene mixes nested, inactive and canvas objects, and positions are
 * recorded just before the shift. No frame runs between recording and checking, so the shift alone
 * accounts for any difference.
 */
#include "engine/WorldShift.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

using WorldShiftTest = EngineTest;

TEST_F(WorldShiftTest, EverythingInTheWorldMovesExactlyAndTheScreensStay) {
    // Floats hold these fractions exactly, so plain equality can be used: 5000.25 - 4096 = 904.25,
    // and the child one unit further ends at 905.25.
    const Ref<Object> far = Make("{pos: [1.5, 2, 5000.25], children: [{name: Near, pos: [0, 0, 1]}]}");
    const Ref<Object> holder = Make(
        "{children: [{name: Screens, Canvas: {}, children: [{name: Label}]}, {name: Asleep, active: false, pos: [0, 0, "
        "4000], children: [{TrailRenderer: {}}]}]}");
    const Ref<ParticleSystem> sparks =
        Make<ParticleSystem>("{pos: [0, 0, 3000], ParticleSystem: {burst: 5, lifetime: 10, speed: [1, 2]}}");
    Step();
    const Ref<TrailRenderer> trail = holder->FindChild("Asleep")->GetInChildren<TrailRenderer>(Search::All);
    trail->AddPosition({0, 0, 3990});
    trail->AddPosition({0, 0, 4000});
    const std::vector<Vec3> sparksBefore = sparks->Outline();
    const Vec3 screensBefore = holder->FindChild("Screens/Label")->Position();
    std::vector<Vec3> heard;
    worldShifted.Subscribe(this, [&](Vec3 offset) { heard.push_back(offset); });

    const Vec3 offset(0, 0, -4096);
    ShiftWorld(offset);
    worldShifted.Unsubscribe(this);

    EXPECT_EQ(far->Position(), Vec3(1.5f, 2, 904.25f));
    EXPECT_EQ(far->FindChild("Near")->Position(), Vec3(1.5f, 2, 905.25f));
    // The holder has a canvas beneath it and stays put, while its other child moves from 4000 to
    // -96.
    EXPECT_EQ(holder->Position(), Vec3());
    EXPECT_EQ(holder->FindChild("Screens/Label")->Position(), screensBefore);
    EXPECT_EQ(holder->FindChild("Asleep")->Position(), Vec3(0, 0, -96));
    holder->FindChild("Asleep")->SetActive(true);
    // The trail's two points had their centre at 3995, and 3995 - 4096 = -101.
    EXPECT_NEAR(trail->WorldBounds().Centre().z, -101, 0.5f);
    const std::vector<Vec3> sparksAfter = sparks->Outline();
    ASSERT_EQ(sparksAfter.size(), sparksBefore.size());
    for (size_t i = 0; i < sparksAfter.size(); ++i) {
        EXPECT_EQ(sparksAfter[i], sparksBefore[i] + offset);
    }
    EXPECT_THAT(heard, testing::ElementsAre(offset));
}

}  // namespace
