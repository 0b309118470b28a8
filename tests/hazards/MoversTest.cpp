#include "foundation/core/LevelInfo.h"
#include "hazards/obstacles/ObstacleMovement.h"
#include "runner/run/GameLogic.h"
#include "support/TrackTest.h"
#include "track/pools/ObstacleManager.h"

namespace {

using MovementType = ObstacleMovement::MovementType;

/// Seconds from a mover's start to the moment the runner reaches it, and from the end of the move that tells the
/// player what it asks: a jumper in its lane, a vulture at the height of its dive, a rock loose from the wall.
struct Encounter {
    float sinceStart = 0;
    float sinceSettled = 0;
    float runnerSpeed = 0;
};

/// What the track lays at one difficulty, met as the runner meets it: everything that the runner's approach sets off.
class Movers : public TrackTest, public testing::WithParamInterface<Difficulty> {
protected:
    /// Half the runner's depth and about half a mover's.
    static constexpr float reach = 1;

    static Ref<ObstacleMovement> Lay(std::string_view kind, int rowsAhead, std::optional<WaypointDirection> jump) {
        ObstacleManager& manager = *ObstacleManager::instance;
        const auto entry = std::ranges::find(manager.obstacles, kind, &ObstacleWithPath::path);
        const int index = static_cast<int>(entry - manager.obstacles.begin());
        const Ref<Waypoint> node = NodeAhead(rowsAhead);
        const Ref<ObstacleMovement> movement =
            manager.LayObstacle(*entry, index, GetParam(), node->RealPosition(), node);
        // A pattern gives a jumper its direction, as the laying of a kit does.
        movement->InitialiseFromManager(GetParam(), jump);
        return movement;
    }

    /// Follows one mover from before its start until the runner reaches it, along the way the runner goes.
    Encounter Meet(ObstacleMovement& movement, Vec3 along) {
        const Ref<Object> mover = movement.Owner();
        std::optional<float> started, settled;
        Vec3 last = mover->Position();
        const auto reached = [&] { return glm::dot(mover->Position() - Runner().groundPos, along) <= reach; };
        EXPECT_TRUE(Eventually(
            [&] {
                const Vec3 now = mover->Position();
                const Vec3 before = std::exchange(last, now);
                if (!started && movement.state == ObstacleMovement::MovementState::Moving) {
                    started = Time::Now();
                    const bool ends = movement.movementType == MovementType::JumpOut ||
                                      movement.movementType == MovementType::AerialAttack ||
                                      movement.movementType == MovementType::Falls;
                    settled = ends ? std::nullopt : started;
                    return false;
                }
                if (!started) {
                    return false;
                }
                switch (movement.movementType) {
                    case MovementType::JumpOut:
                        if (glm::distance(now, movement.obstacle->waypoint->RealPosition()) > 0.01f) {
                            settled.reset();
                        } else if (!settled) {
                            settled = Time::Now();
                        }
                        break;
                    case MovementType::AerialAttack:
                        // It flies on towards the runner: it has settled once its height holds.
                        if (std::abs(now.y - before.y) > 1e-4f) {
                            settled.reset();
                        } else if (!settled) {
                            settled = Time::Now();
                        }
                        break;
                    case MovementType::Falls:
                        // On the wall it comes down at the climber: it is loose once it moves at all.
                        if (glm::distance(now, before) > 1e-4f && !settled) {
                            settled = Time::Now();
                        }
                        break;
                    default: break;
                }
                return reached();
            },
            30))
            << mover->name << " never met the runner after it started";
        const float now = Time::Now();
        return {started ? now - *started : -1, settled ? now - *settled : -1,
                Runner().lastFrameSpeed / Time::FixedStep()};
    }

    /// A player who needs 0.3 s to react and 0.2 s to change lanes.
    static constexpr float toAnswer = 0.5f;
    /// At top speed the player knows a second ahead what each thing asks.
    static constexpr float toRead = 1;
};

/// A mover as a pattern lays it in the runner's lane: the way it jumps, the height it flies at, and how long before the
/// runner reaches it it must have settled.
struct Mover {
    std::string_view kind;
    std::optional<WaypointDirection> jump;
    float height;
    /// A jumper asks nothing until it has chosen its lane; the others ask the same all along, and must be done in time
    /// to be answered.
    float settledAhead;
};

TEST_P(Movers, OnTheTrackEachHasShownWhatItAsksInTimeForTheRunner) {
    OpenHub();
    UseOnlyKits({"MeadowKit"});
    KitTemplate("MeadowKit").okits.clear();
    EndlessSet().numberOfVeryEasyKits = 0;
    StartRun([](LevelInfo& level) { level.difficultyProgression = {GetParam()}; });
    Runner().godMode = true;
    const float speed = GameLogic::instance->DifficultySpeed(GetParam(), MinigameType::FrenzyRush);
    ASSERT_TRUE(Eventually([&] { return Character::difficultySpeedMultiplier == speed; }, 15));

    // The trailing roller starts with the roller ahead of it, and the races' hyena runs only at the bike, which smashes
    // everything.
    using enum WaypointDirection;
    const Mover movers[] = {
        {"Cart", Right, 0, toRead}, {"Fox", Left, 0, toRead},  {"Vulture", {}, 2.2f, toAnswer},
        {"Boar", {}, 0, toRead},    {"Roller", {}, 0, toRead}, {"BouncingRoller", {}, 0, toRead},
    };
    for (const auto& [kind, jump, height, settledAhead] : movers) {
        const Ref<ObstacleMovement> movement = Lay(kind, 16, jump);
        movement->Owner()->Move(Axis::up * height);
        const Encounter met = Meet(*movement, Axis::forward);
        SCOPED_TRACE(fmt::format("{} at {}, met at {:.1f} a second", kind, EnumName(GetParam()), met.runnerSpeed));
        EXPECT_GE(met.sinceStart, toRead);
        EXPECT_GE(met.sinceSettled, settledAhead);
        movement->Owner()->SetActive(false);
    }
}
INSTANTIATE_TEST_SUITE_P(Obstacles, Movers, testing::ValuesIn(EnumValues<Difficulty>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

/// The loose rocks of the climb, which the patterns lay from the easy climbs on.
class LooseRocks : public Movers {};

TEST_P(LooseRocks, TumbleDownAtTheClimberInTimeToBeDodged) {
    Play("store HasSeenCliffClimb 1");  // Else the first climb is an easy one.
    OpenHub();
    EndlessSet().forceMinigameType = MinigameType::CliffCimb;
    StartRun([](LevelInfo& level) {
        level.difficultyProgression = {GetParam()};
        level.minigameFrequency = {1};
    });
    Runner().godMode = true;
    for (int count = 1; count <= 2; ++count) {
        Ref<ObstacleMovement> rock;
        ASSERT_TRUE(Eventually(
            [&] {
                for (const Ref<Obstacle> obstacle : Obstacle::obstacles) {
                    if (obstacle->movement && obstacle->movement->movementType == MovementType::Falls &&
                        obstacle->movement->state == ObstacleMovement::MovementState::NotStarted &&
                        glm::distance(obstacle->Owner()->Position(), Runner().groundPos) < 40) {
                        rock = obstacle->movement;
                    }
                }
                return bool(rock);
            },
            120));
        const Encounter met = Meet(*rock, Axis::up);
        SCOPED_TRACE(
            fmt::format("rock {} at {}, met at {:.1f} a second", count, EnumName(GetParam()), met.runnerSpeed));
        EXPECT_GE(met.sinceStart, toRead);
        EXPECT_GE(met.sinceSettled, toAnswer);
    }
}
INSTANTIATE_TEST_SUITE_P(Obstacles, LooseRocks,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::VeryHard,
                                         Difficulty::Unwinnable),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
