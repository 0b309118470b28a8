/*
 * Runs the stampede from its approach to its end and checks the chase, the animals and the return
 * to the ordinary mode. Cases enter by running through two gates, then release animals through
 * markers or directly from the stampede, and follow their lead over the runner and their speed.
 * The cloud that chases the runner is of the same type as the animals, so searches by type find it
 * too.
 */
#include "hazards/setpieces/Stampede.h"

#include "hazards/obstacles/Obstacle.h"
#include "hazards/setpieces/StampedeTriggers.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "support/RunTest.h"
#include "track/lanegraph/Waypoint.h"

namespace {

class StampedeEscape : public RunTest {
protected:
    void PlaceGate(std::string_view component, float distance) {
        // The component text carries its own map and is spliced in as it stands. Distance is in
        // rows, not units.
        Make(fmt::format("{{layer: Trigger, BoxCollider: {{isTrigger: true, size: [12, 12, 2]}}, {}}}", component))
            ->SetPosition(NodeAhead(distance)->pos);
    }

    void Enter() {
        // The first gate locks the controls and centres the runner; the second, 25 rows on, starts
        // the set piece. The waits follow that order, so a case goes on with free controls and the
        // stampede under way.
        PlaceGate("ForceToCenterLaneAndLockInputCollider: {minigameType: StampedeEscape}", 5);
        PlaceGate("StartMinigameTrigger: {minigameType: StampedeEscape}", 30);
        SecondsUntil([] { return Character::transitioning; }, 1);
        EXPECT_TRUE(PointerHandler::instance->IsLocked());
        EXPECT_NEAR(SecondsUntil([] { return !Character::IsInvincible(); }), 1, 0.05);
        SecondsUntil([] { return !PointerHandler::instance->IsLocked(); }, 3);
        Play("expect gameMode == StampedeEscape\nwait 2");
    }

    /// Absent when the marker released nothing.
    Ref<StampedeEnemy> Release(std::string_view marker, Lane lane) {
        // Compares the animals before and after, since the cloud and earlier animals would be
        // found as well.
        const std::vector<Ref<StampedeEnemy>> before = Object::FindAll<StampedeEnemy>();
        Place(marker, 0, lane)->Get<StampedeAttackTrigger>()->Init(NodeAhead(0, lane), 10);
        Pass(0.4f);
        for (const Ref<StampedeEnemy> animal : Object::FindAll<StampedeEnemy>()) {
            if (!Contains(before, animal)) {
                return animal;
            }
        }
        return {};
    }

    /// The apex and the seconds in the air of a jump taken now.
    std::pair<float, float> Jump() {
        Runner().Jump();
        float apex = 0;
        // The height is sampled on each check while the jump lasts. The end test is exact, so it
        // relies on landing to set the vertical velocity to 0.
        const float air = SecondsUntil([&] {
            apex = std::max(apex, Height());
            return Runner().yVelocity == 0;
        });
        return {apex, air};
    }

    static float Lead(Ref<StampedeEnemy> animal) { return animal->Owner()->Position().z - Runner().groundPos.z; }
    static float Speed(Ref<StampedeEnemy> animal) { return animal->Get<ObstacleMovement>()->moveSpeed; }
};

TEST_F(StampedeEscape, CentresTheRunnerMirrorsSwipesAndStopsTheDifficultyClock) {
    StartRun();
    // Half the take-off under half the gravity: the same beat, half as high.
    Character& runner = Runner();
    // Height goes as v²/2g and time as 2v/g. With v and g both halved, the height is half and the
    // time is the same.
    runner.Type()->Load(
        &runner, Value::Map{{"fallGravity", -0.6}, {"stampedeJumpGravity", -0.3}, {"stampedeJumpMultiplier", 0.5}}, {});
    // The ordinary jump is measured before entering, to compare with the one made during the
    // chase.
    const auto [apex, air] = Jump();
    // Leaves the centre first, so that being centred afterwards means something.
    Play("swipe left");
    Enter();
    EXPECT_NEAR(Runner().groundPos.x, 0, 0.01);
    const float timer = DifficultyManager::instance->difficultyTimer;
    // Swipes are mirrored here: left leads to a positive x.
    Play("swipe left\nwait 0.5\nexpect runner.x > 2");
    EXPECT_EQ(DifficultyManager::instance->difficultyTimer, timer);

    const auto [stampedeApex, stampedeAir] = Jump();
    EXPECT_NEAR(stampedeApex, apex / 2, 0.05);
    EXPECT_NEAR(stampedeAir, air, 1.5 * step);
}

TEST_F(StampedeEscape, AnAnimalChargesPastOrRunsTheRunnerDown) {
    StartRun();
    // A slower chase gives the animals a larger lead: 10 at a factor of 0.9 charges at 11.
    constexpr float factor = 0.9f;
    // Set for all difficulties, so it holds whichever one the run is in.
    for (auto& speeds : GameLogic::instance->difficultySpeeds) {
        At(speeds, MinigameType::StampedeEscape) = factor;
    }
    Enter();
    const Ref<StampedeEnemy> passing = Release("StampedeMarkerRhino", Lane::Left);
    ASSERT_TRUE(passing);
    // With a run speed of 20, for example, this would be 0.9 × 31 = 27.9.
    EXPECT_NEAR(Speed(passing), factor * (Runner().stampedeRunSpeed + 11), 0.01);
    SecondsUntil([&] { return !passing->IsRunning(); }, 8);
    EXPECT_NEAR(Lead(passing), 4 * rowSpacing, rowSpacing * 1.2);

    // This one is released in the runner's own lane, so it cannot pass.
    Release("StampedeMarkerRhino", Lane::Centre);
    Play("until runner.state == Dead within 5");
    Runner().Revive();
    EXPECT_THAT(Object::FindAll<StampedeEnemy>(), testing::SizeIs(1)) << "only the cloud";
}

TEST_F(StampedeEscape, TheSpecialistHoldsItsLaneKeepsPaceAndThenRunsOn) {
    StartRun();
    Enter();
    const Ref<StampedeEnemy> fox = Release("StampedeMarkerSpecial", Lane::Right);
    ASSERT_TRUE(fox);
    // While the specialist holds the lane, a marker there releases nothing.
    EXPECT_FALSE(Release("StampedeMarkerHyena", Lane::Right));

    const float pace = Runner().stampedeRunSpeed;
    // The speed is set to the runner's pace outright, so an exact comparison can be met.
    SecondsUntil([&] { return Speed(fox) == pace; });
    EXPECT_NEAR(Lead(fox), 0, 4);
    EXPECT_NEAR(SecondsUntil([&] { return Speed(fox) > pace; }), Stampede::instance->specialistWaitTime + 0.45, 0.06);
    EXPECT_EQ(Speed(fox), pace + 20);
    // Once it has run on, the same lane takes animals again.
    EXPECT_TRUE(Release("StampedeMarkerHyena", Lane::Right));
}

TEST_F(StampedeEscape, OneAnimalInTenCarriesACoinBagButNeverARhinoOrTheSpecialist) {
    StartRun();
    Enter();
    using enum StampedeEnemy::StampedeEnemyType;
    constexpr int releases = 60;
    const struct {
        StampedeEnemy::StampedeEnemyType type;
        int fewest, most;
    } cases[] = {{Hyena, 1, 15}, {Vulture, 1, 15}, {Rhino, 0, 0}, {Special, 0, 0}, {Coins, releases, releases}};
    // At one in ten, 60 releases give about 6 bags. None at all has a chance of about 0.2 percent,
    // so the wide band from 1 to 15 rarely fails by luck, while the kinds with fixed outcomes are
    // held to exact counts.
    for (const auto& [type, fewest, most] : cases) {
        int bags = 0;
        for (int i = 0; i < releases; ++i) {
            const std::vector<Ref<StampedeEnemy>> before = Object::FindAll<StampedeEnemy>();
            Stampede::instance->NewAnimal(Lane::Left, type, 10);
            const std::vector<Ref<StampedeEnemy>> after = Object::FindAll<StampedeEnemy>();
            const auto released = std::ranges::find_if(after, [&](auto animal) { return !Contains(before, animal); });
            ASSERT_NE(released, after.end()) << EnumName(type);
            bags += (*released)->Owner()->FindChild("CoinBag") ? 1 : 0;
            Pass(0.1f);
        }
        EXPECT_GE(bags, fewest) << EnumName(type);
        EXPECT_LE(bags, most) << EnumName(type);
    }
}

TEST_F(StampedeEscape, EndsItsDelayAfterTheCloudMeetsTheMarkerAndCanComeAgain) {
    StartRun();
    const auto cloud = [] {
        const std::vector<Ref<StampedeEnemy>> all = Object::FindAll<StampedeEnemy>();
        // The cloud is told from the animals by its tag.
        const auto found =
            std::ranges::find_if(all, [](Ref<StampedeEnemy> each) { return each->Owner()->tag == "Stampede"; });
        return found == all.end() ? Ref<StampedeEnemy>() : *found;
    };
    // The second round shows that the first left nothing behind that blocks a new stampede.
    for (int round = 0; round < 2; ++round) {
        Enter();
        // An animal besides the cloud, so that the end has to clear both.
        ASSERT_TRUE(Release("StampedeMarkerHyena", Lane::Left));
        ASSERT_TRUE(cloud());
        // The marker is laid on the cloud itself, so they meet at once and the time measured is
        // the delay alone.
        Make("{layer: Trigger, BoxCollider: {isTrigger: true, size: [12, 12, 2]}, StampedeEndTrigger: {}}")
            ->SetPosition(cloud()->Owner()->Position());
        PlaceGate("FinishMinigameTrigger: {}", 45);
        EXPECT_NEAR(SecondsUntil([] { return Object::FindAll<StampedeEnemy>().empty(); }, 5), 2, 2.5 * step)
            << "the shipped delay";
        Play("until gameMode == FrenzyRush within 1\nwait 1");
    }
}

}  // namespace
