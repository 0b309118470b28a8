/*
 * Puts obstacles in the way of a live runner and checks what comes of it: death or survival,
 * coins, mission progress, sounds and final positions. A case first starts a run, then lays
 * obstacles some rows ahead by template or by inline description, plays swipes as script text, and
 * lets frames pass until a position or a condition is reached. The checks read shared state, such
 * as the current runner and the mission manager, so what one step leaves behind, above all the
 * runner's lane, carries into the next step of the same case.
 */
#include "engine/animation/Animator.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/IntroSpecialist.h"
#include "hazards/obstacles/ObstacleArtLinks.h"
#include "hazards/obstacles/Projectile.h"
#include "progression/items/PassiveSettings.h"
#include "progression/missions/MissionManager.h"
#include "runner/run/GameLogic.h"
#include "support/TrackTest.h"

namespace {

using ObstacleState = Obstacle::ObstacleState;
using MovementState = ObstacleMovement::MovementState;

class Obstacles : public TrackTest {
protected:
    static float Z(Ref<Obstacle> obstacle) { return obstacle->Owner()->Position().z; }
    static bool Dead() { return Runner().currentState == CharacterState::Dead; }
    int Coins() { return Read("runner.coins").Int(); }

    // Waits until the obstacle is less than this far ahead along z, then swipes. A negative
    // distance means the runner has already passed it: -1 swipes more than one unit beyond its
    // origin. The assertion leaves just this helper, so on a timeout no swipe is played and the
    // calling case runs on to its own checks.
    void SwipeBefore(Ref<Obstacle> obstacle, float distance, const std::string& direction) {
        ASSERT_TRUE(Eventually([&] { return Z(obstacle) - Runner().groundPos.z < distance; }));
        Play("swipe " + direction);
    }

    // Call this before the act that should count. The encounters below expect a progress of
    // exactly 1 after each call, so forcing a mission has to start its count afresh.
    static void Track(MileStone mission) { MissionManager::instance->GetForcedMission(mission, 1, 100); }
    static float Progress() { return MissionManager::instance->missionProgress; }

    /// A wall of the kind that is built into kits.
    Ref<Obstacle> BuildWall(int rowsAhead, int lane, const std::string& fields = "") {
        // The extra fields are spliced into the Obstacle map, so they must read as "name: value"
        // pairs. Without any, the map ends in a trailing comma, which the format accepts.
        const Ref<Obstacle> wall = Make<Obstacle>(
            "{layer: Obstacle, BoxCollider: {isTrigger: true, size: [1.8, 6, 1.5]}, "
            "Obstacle: {endsGame: true, " +
            fields + "}}");
        wall->Owner()->SetPosition(NodeAhead(rowsAhead, lane)->pos);
        return wall;
    }

    Ref<Projectile> AwaitRocket() {
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value. After a timeout the returned reference can be empty.
        EXPECT_TRUE(Eventually([] { return bool(Object::FindFirst<Projectile>()); }));
        return Object::FindFirst<Projectile>();
    }
};

/// What stands in the way, the swipe that answers it, and the mission that this serves.
struct Encounter {
    const char* kind;
    int lane;
    const char* swipe;
    // The gap in units at which the swipe is played. It depends on the answer as well as the kind:
    // the same Hyena is met at 7 with a slide but at 4 with a jump.
    float distance;
    MileStone mission;
};

// The encounters share one run, so the order of the last three matters. Swiping left of the Wall
// leaves the runner in the left lane; the swipe right at the Fox then carries it into lane 0,
// where the Fox stands, and the next one from there into lane 1, where the Baboon stands.
TEST_F(Obstacles, EachAnswerGetsPastAndServesItsMission) {
    StartOnEmptyTrack();
    using enum MileStone;
    const Encounter encounters[] = {
        {"Hurdle", 0, "up", 6, JumpOverObstacles},       {"Lintel", 0, "down", 7, SlideUnderObstacles},
        {"Hyena", 0, "down", 7, DefeatLightEnemies},     {"Hyena", 0, "up", 4, DefeatLightEnemies},
        {"Boar", 0, "down", 8, DefeatLightEnemies},      {"Vulture", 0, "up", 7, DefeatFlyingEnemies},
        {"Wall", 0, "left", 6, NearMissObstacles},       {"Fox", 0, "right", 10, DefeatSpecialistEnemies},
        {"Baboon", 1, "right", 10, DefeatRangedEnemies},
    };
    for (const auto& [kind, lane, swipe, distance, mission] : encounters) {
        SCOPED_TRACE(fmt::format("{} {}", kind, swipe));
        Track(mission);
        const Ref<Obstacle> obstacle = Put(kind, 14, lane);
        // Aerial kinds are lifted by 2.2 units to flying height; the rest are moved by zero.
        obstacle->Owner()->Move(Axis::up * (obstacle->isAerialEnemy ? 2.2f : 0));
        // Taken before the swipe, as a defeated obstacle may no longer be where it was laid.
        const float z = Z(obstacle);
        SwipeBefore(obstacle, distance, swipe);
        RunTo(z + 15);
        // Fatal, since a dead runner could not meet the encounters that remain.
        ASSERT_FALSE(Dead());
        EXPECT_EQ(Progress(), 1);
    }
}

TEST_F(Obstacles, WhatFallsSoundsLikeWhatItIs) {
    Play("store LevelReached 4\nstore CurrentLevel 2");  // The town, where pots fall from the sills.
    StartOnEmptyTrack();
    // The rock lies in lane 1, beside the runner, so it falls without ending the run.
    RunTo(Z(Put("FallingRock", 12, 1)) + 5);
    EXPECT_EQ(Read("sounds.SFX_City_PotTopple").Int(), 1);
    // The cliff's sound must be absent too, or playing both would go unnoticed.
    EXPECT_EQ(Read("sounds.SFX_CliffClimb_RockFall").Int(), 0);
}

TEST_F(Obstacles, AnEnemyThatChargesOnlyAtTheBikeRunsAtTheRunner) {
    StartOnEmptyTrack();
    const Ref<Obstacle> hyena = Put("Hyena", 6, 1);
    const Ref<Object> art = hyena->Owner()->GetInChildren<ArtContainerObsLink>()->Owner();
    // The volume is centred on the art and reaches 6 units to each side, so it covers the centre
    // lane 2.5 units away, and 12 units towards the runner.
    Make("{layer: Trigger, BoxCollider: {isTrigger: true, size: [12, 6, 24]}, MotorbikeChargeTrigger: {}}", art);
    Step();
    const Ref<Animator> animator = art->GetInChildren<Animator>();
    // The animator is still told that the charge is for the bike, yet the runner on foot must set
    // it off.
    EXPECT_TRUE(animator->GetBool("MotorbikeOnly"));
    EXPECT_TRUE(Eventually([&] { return animator->IsInState("Running"); }, 3));
}

TEST_F(Obstacles, TheRacesHyenaRunsAtTheBikeWhereTheEndlessOneStandsItsGround) {
    StartOnEmptyTrack();
    Runner().GetOnBike(false);
    const struct {
        std::string_view kind;
        bool charges;
    } cases[] = {{"RaceHyena", true}, {"Hyena", false}};
    for (const auto& [kind, charges] : cases) {
        SCOPED_TRACE(kind);
        const Ref<Obstacle> hyena = Put(kind, 16);
        const Ref<Animator> animator = hyena->artContainer->GetInChildren<Animator>();
        const float start = hyena->artContainer->Position().z;
        float nearest = start;
        bool ran = false;
        // The wait doubles as a sampler: each frame it notes whether the art ran and how near it
        // came. It stops before sampling once the hyena is no longer Alive, so movement after the
        // meeting does not count.
        ASSERT_TRUE(Eventually([&] {
            if (hyena->state != ObstacleState::Alive) {
                return true;
            }
            ran |= animator->IsInState("Running");
            nearest = std::min(nearest, hyena->artContainer->Position().z);
            return false;
        }));
        EXPECT_EQ(ran, charges);
        // The art's own travel is measured, not the obstacle's. From 100 down to 95 is 5 units,
        // which counts as a charge; a drift of up to 3 does not.
        EXPECT_EQ(start - nearest > 3, charges) << start - nearest << " units towards the bike";
        EXPECT_FALSE(Dead());
    }
}

// A death ends the run, so each kind here is a test of its own with a fresh run, unlike the
// encounters above, which share one.
class Unanswered : public Obstacles, public testing::WithParamInterface<const char*> {};

TEST_P(Unanswered, Kills) {
    StartOnEmptyTrack();
    const Ref<Obstacle> obstacle = Put(GetParam(), 12);
    obstacle->Owner()->Move(Axis::up * (obstacle->isAerialEnemy ? 2.2f : 0));
    // No swipe is played. The mark lies 5 units past the obstacle, so the runner has to meet it on
    // the way.
    RunTo(Z(obstacle) + 5);
    EXPECT_TRUE(Dead());
}
INSTANTIATE_TEST_SUITE_P(Obstacles, Unanswered, testing::Values("Lintel", "Platform", "Roller", "Vulture", "Baboon"));

TEST_F(Obstacles, AHeavyEnemyIsKnockedIntoItsLaneAndFallsToTheSecondHit) {
    StartOnEmptyTrack();
    Track(MileStone::DefeatHeavyEnemies);
    const Ref<Obstacle> buffalo = Put("Buffalo", 8, 1);
    // Hits directly instead of by swipe, so that two hits can land with no frame between them.
    const auto hit = [&] { buffalo->HitEnemy(Runner().Owner(), LaneState::Default, true, AttackType::Down); };
    const float z = Z(buffalo);
    hit();
    // The second hit finds the buffalo still Disabled by the first and must be ignored; otherwise
    // it would die here.
    hit();
    EXPECT_EQ(buffalo->state, ObstacleState::Disabled);
    ASSERT_TRUE(Eventually([&] { return buffalo->state == ObstacleState::Alive; }, 1));
    // It started in lane 1, at x 2.5, and has been knocked into the runner's lane at 0, between 21
    // and 33 units further on.
    EXPECT_NEAR(buffalo->Owner()->Position().x, 0, 0.3);
    EXPECT_NEAR(Z(buffalo) - z, 27, 6);
    // The first hit pays nothing; the 20 coins come with the defeat.
    EXPECT_EQ(Coins(), 0);

    SwipeBefore(buffalo, 7, "down");
    ASSERT_TRUE(Eventually([&] { return buffalo->state == ObstacleState::Dead; }));
    EXPECT_TRUE(Eventually([&] { return !buffalo->IsRunning(); }, 0.55f));
    EXPECT_FALSE(Dead());
    // One defeat counts once, although three hits were dealt.
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Coins(), 20);
}

TEST_F(Obstacles, AShieldSavesFromAPooledWallAndDodgesABuiltOneWhileALaneIsFree) {
    StartOnEmptyTrack();
    // Gives a fresh shield, runs past the wall, then waits for invincibility and slowed time to
    // end, so that leftover protection cannot help at the next wall. The wait's result goes
    // unchecked, because after a death the condition need not come about.
    const auto meetShielded = [this](Ref<Obstacle> wall) {
        Runner().AddShield();
        RunTo(Z(wall) + 5);
        Eventually([] { return !Character::IsInvincible() && Time::Scale() == 1; });
    };
    meetShielded(Put("Wall", 4));
    EXPECT_FALSE(Character::hasShield || Dead());
    // The pooled wall gives way and the runner keeps its lane.
    EXPECT_NEAR(Runner().groundPos.x, 0, 0.1);

    meetShielded(BuildWall(4, 0));
    EXPECT_FALSE(Character::hasShield || Dead());
    // The built wall stays, so the runner is moved aside. Either side will do, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(Runner().groundPos.x), 2.5, 0.1);

    BuildWall(4, -1);
    BuildWall(4, 1);
    // Three walls side by side close lanes -1, 0 and 1, so there is no way out whichever lane the
    // last dodge ended in.
    meetShielded(BuildWall(4, 0));
    EXPECT_TRUE(Dead());
}

TEST_F(Obstacles, SomeWallsKillThroughAShield) {
    StartOnEmptyTrack();
    Runner().SetInvincible(2, InvincibilityState::NoFlash);
    // The comparison case: an ordinary built wall does not kill an invincible runner, so the death
    // below comes from the extra field.
    RunTo(Z(BuildWall(3, 0)) + 5);
    EXPECT_FALSE(Dead());
    Runner().AddShield();
    RunTo(Z(BuildWall(8, 0, "killsWhenInvincible: true")) + 5);
    EXPECT_TRUE(Dead());
    // The shield is lost as well, though it did not help.
    EXPECT_FALSE(Character::hasShield);
}

TEST_F(Obstacles, TheCarSmashesEverythingAndIsPaidItsBonus) {
    StartOnEmptyTrack();
    // All entries get the same bonus, so the result does not depend on which one the run looks up.
    std::ranges::fill(Global::passiveSettings->vehicleExtraCoins, 3);
    Runner().PickupPowerupItem();
    const Ref<Obstacle> wall = Put("Wall", 10), buffalo = Put("Buffalo", 20);
    RunTo(Z(wall) + 5);
    EXPECT_FALSE(wall->IsRunning());
    EXPECT_EQ(Coins(), 3);
    RunTo(Z(buffalo) + 5);
    // The wall's bonus of 3, then the buffalo's own 20 and its bonus of 3, make 26. The car needs
    // one pass for a heavy enemy that takes two hits on foot.
    EXPECT_EQ(Coins(), 3 + 20 + 3);
    EXPECT_FALSE(Dead());
}

TEST_F(Obstacles, TheirArtCanFireAndSpeakForThem) {
    StartOnEmptyTrack();
    const Ref<Obstacle> baboon = Put("Baboon", 60, 1);
    const Ref<Object> receiver = baboon->Owner();
    Component& relay = *receiver->Add<ObstacleAnimEventReceiver>();
    // Sets the field through the same loader that reads object descriptions, with the receiver as
    // the object that the path "." starts from, so the relay points at the Baboon itself.
    relay.Type()->Load(&relay, Value::Map{{"obstacle", "."}}, {nullptr, receiver.Get()});
    CallByName(*receiver, "FireRocket");
    // No frame is stepped after the call, so the rocket must exist as soon as it returns.
    EXPECT_TRUE(Object::FindFirst<Projectile>());

    const Ref<Object> look = OTAManager::LoadAsset<Object>("HyenaArt", OTAManager::BundleTypes::gameplay);
    EnemyAudioSettings voice;
    voice.deathVO = "SFX_Car_Horn";
    // The override goes on the loaded art asset, so it has to be there before SpawnArt makes the
    // hyena's art from it.
    look->Add<ArtTemplateVariantAudioOverride>()->audioSettings = voice;
    const Ref<Obstacle> hyena = Put("Hyena", 30, 1);
    hyena->SpawnArt();
    hyena->KillEnemy(Runner().Owner(), true, LaneState::Default, AttackType::Down, false);
    Play("expect sounds.SFX_Car_Horn == 1");
}

TEST_F(Obstacles, ARampLeadsOntoPlatformsWhoseSidesThrowTheRunnerBack) {
    StartOnEmptyTrack();
    Put("Ramp", 4);
    Put("Platform", 5);
    RunTo(Z(Put("Platform", 7)) + 5);
    EXPECT_NEAR(Runner().groundPos.y, 1.6, 0.01);

    const Ref<Obstacle> beside = Put("Platform", 6, 1);
    // The swipe comes after the platform's front has been passed, so the runner meets its side.
    // Being thrown back shows as x returning to 0.
    SwipeBefore(beside, -1, "right");
    RunTo(Z(beside) + 15);
    EXPECT_FALSE(Dead());
    EXPECT_NEAR(Runner().groundPos.x, 0, 0.1);
}

TEST_F(Obstacles, APitKillsOnlyARunnerWhoDoesNotJumpEvenAtTopSpeed) {
    OpenHub();
    UseOnlyKits({"StreamsKit"});
    // The run is narrowed to this one kit at the hardest setting. This has to precede StartRun,
    // which lays the track from these settings.
    KitTemplate("StreamsKit").okits.clear();
    EndlessSet().numberOfVeryEasyKits = 0;
    StartRun([](LevelInfo& level) { level.difficultyProgression = {Difficulty::Unwinnable}; });
    // Measured from the next kit, because the runner starts on the current one.
    const float kitStart = Builder().currentPathKit->nextKits.front()->Owner()->Position().z;
    RunTo(kitStart + 29);
    Play("swipe up");
    // The jump at 29 units carries the runner as far as 80. No further jump follows, so the next
    // pit, before 100, must kill.
    RunTo(kitStart + 80);
    EXPECT_FALSE(Dead());
    RunTo(kitStart + 100);
    EXPECT_TRUE(Dead());
}

TEST_F(Obstacles, AnInstantMoverWaitsForItsNodeEachTimeItIsLaid) {
    StartOnEmptyTrack();
    const Ref<Obstacle> mover = Make<Obstacle>(R"(
        ObstacleMovement: {movementType: MovingTowardsPlayer, movementTriggerType: Instant, moveSpeed: 10}
        Obstacle: {stampedeEnemy: true})");
    for (const int lane : {-1, 1}) {
        const Ref<Waypoint> node = NodeAhead(20, lane);
        // Switching off, moving and switching on again imitates reuse from a pool. The second lane
        // shows that nothing lingers from the first.
        mover->Owner()->SetActive(false);
        mover->Owner()->SetPosition(node->pos);
        mover->Owner()->SetActive(true);
        Step(3);
        // Active but without its node, the mover must not stir, hence the exact comparison.
        EXPECT_EQ(mover->Owner()->Position(), node->pos);
        mover->InitialiseFromManager(node, 0);
        mover->movement->InitialiseFromManager(Difficulty::Easy);
        Pass(1);
        // One second at 10 units a second, towards the player, which is down the z axis: from z
        // 200 it would end near 190.
        EXPECT_LT(glm::distance(mover->Owner()->Position(), node->pos - Vec3(0, 0, 10)), 0.3f);
    }
}

TEST_F(Obstacles, ALinkedMoverStartsWithItsLeaderAndASweeperCrossesAllLanes) {
    StartOnEmptyTrack();
    const Ref<Obstacle> leader = Put("Roller", 12, 1), follower = Put("TrailingRoller", 20, 1);
    const Ref<Obstacle> sweeper = Put("Sweeper", 40);
    leader->movement->linkedMovementTriggers.push_back(follower->movement);
    // The follower must not start by itself; it moves once the linked leader has set off.
    Step(5);
    EXPECT_EQ(follower->movement->state, MovementState::NotStarted);
    float left = 0, right = 0;
    // Records the extremes before each step. Both start at 0, so a sweeper that went to one side
    // alone would leave the other at 0 and fail.
    for (int frame = 0; frame < 190; ++frame, Step()) {
        left = std::min(left, sweeper->Owner()->Position().x);
        right = std::max(right, sweeper->Owner()->Position().x);
    }
    EXPECT_EQ(follower->movement->state, MovementState::Moving);
    EXPECT_NEAR(left, -2.5, 0.1);
    EXPECT_NEAR(right, 2.5, 0.1);
}

TEST_F(Obstacles, ZennaSendsARocketBackAndItRestsWhileTheGameIsPaused) {
    StartOnEmptyTrack();
    Runner().characterName = CharacterType::Zenna;
    Runner().currentLevel = 9;
    const Ref<Obstacle> baboon = Put("Baboon", 12);
    const Ref<Projectile> rocket = AwaitRocket();
    ASSERT_TRUE(Eventually([&] { return rocket->reversed; }));
    Step();
    const Vec3 position = rocket->Owner()->Position();
    // The rocket is turned back close to the runner, not where it was fired.
    EXPECT_NEAR(position.z, Runner().groundPos.z, 5);

    // Frames still pass at a scale of 0, so an exact match after 30 of them shows that the rocket
    // moves by scaled time. The scale is restored before the last wait, as the rocket could not
    // reach the Baboon without it.
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(rocket->Owner()->Position(), position);
    Time::SetScale(1);
    EXPECT_TRUE(Eventually([&] { return baboon->state == ObstacleState::Dead; }, 0.5f));
    EXPECT_FALSE(Dead());
}

TEST_F(Obstacles, VolumesMoveTheRunnerAndSmashTheirTarget) {
    StartOnEmptyTrack();
    // Steer moves the runner from the centre to x 2.5, where Edge asks for another step right that
    // must have no effect. Smash follows in that lane at 15 and Hop at 20, so the runner is still
    // in the air at 24.
    const Ref<Object> volumes = Make(R"(
        layer: Trigger
        children:
          - {name: Steer, BoxCollider: {isTrigger: true, size: 2}, LaneChangeTrigger: {behaviour: ChangeRight}}
          - {name: Edge, pos: [2.5, 0, 10], BoxCollider: {isTrigger: true}, LaneChangeTrigger: {behaviour: ChangeRight}}
          - {name: Smash, pos: [2.5, 0, 15], BoxCollider: {isTrigger: true}, DestroyObstacleTrigger: {target: ../Gate}}
          - {name: Gate, Obstacle: {}}
          - {name: Cue, RhinoExclamation: {}}
          - {name: Hop, pos: [2.5, 0, 20], BoxCollider: {isTrigger: true}, LaneChangeTrigger: {behaviour: Jump}})");
    volumes->SetPosition(NodeAhead(3)->pos);
    RunTo(volumes->Position().z + 24);
    EXPECT_NEAR(Runner().groundPos.x, 2.5, 0.1);
    EXPECT_GT(Runner().groundPos.y, 1);
    // The target is switched off but still exists, whereas Cue has removed itself.
    EXPECT_FALSE(volumes->FindChild("Gate")->Active());
    EXPECT_FALSE(volumes->FindChild("Cue"));
}

TEST_F(Obstacles, TheSpecialistFleesDodgesAndComesBackAtAMarker) {
    StartOnEmptyTrack();
    IntroSpecialist& specialist = *IntroSpecialist::instance;
    // The art is hidden and shown separately from its owner, whose position can be read
    // throughout.
    const auto shown = [&] { return specialist.animator->Owner()->ActiveInScene(); };
    const auto position = [&] { return specialist.Owner()->Position(); };
    const auto lead = [&] { return position().z - Runner().groundPos.z; };
    // Keeps the run alive when the runner reaches the wall meant for the specialist.
    Runner().godMode = true;
    EXPECT_TRUE(shown());
    ASSERT_TRUE(Eventually([&] { return !shown(); }, 10));
    EXPECT_NEAR(lead(), 64, 1);

    const float markerZ = Z(Put("SpecialistMarker", 34));
    const Ref<Obstacle> wall = Put("Wall", 39);
    const Ref<Object> tripwire = Make(R"(
        layer: Trigger
        BoxCollider: {isTrigger: true, size: [8, 4, 2]}
        ActivateOnNarrativeEnemyContact: {target: ./Dust}
        children: [{name: Dust}])");
    tripwire->SetPosition(NodeAhead(36)->pos);
    ASSERT_TRUE(Eventually(shown));
    EXPECT_NEAR(lead(), 150, 1);
    RunTo(markerZ - 51);
    // It stands exactly on the marker while the runner is 51 units short of it.
    EXPECT_EQ(position().z, markerZ);
    // Dust is not described as inactive, so the component must have hidden it until the contact.
    EXPECT_FALSE(tripwire->Child(0)->Active());
    ASSERT_TRUE(Eventually([&] { return position().z > Z(wall); }));
    // The wall stands in lane 0, so passing it at x 2.5 is a dodge to the right.
    EXPECT_NEAR(position().x, 2.5, 0.1);
    EXPECT_TRUE(tripwire->Child(0)->Active());

    // Loading the scene replaces the instance, so it is looked up anew here, and the reference
    // held above must not be used afterwards. It may also be absent, hence the check before it is
    // used.
    const auto reload = [this] {
        Scenes::Load("Game_Endless");
        Step(3);
        return IntroSpecialist::instance && IntroSpecialist::instance->animator->Owner()->ActiveInScene();
    };
    // The same reload outside a challenge comes first, so that the absence below can be laid to
    // the challenge.
    EXPECT_TRUE(reload());
    Global::ChallengeMode = true;
    Global::CurrentChallengeInfo = &ChallengesStats::stats.front();
    EXPECT_FALSE(reload()) << "in a challenge";
}

}  // namespace
