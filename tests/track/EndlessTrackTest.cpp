/*
 * Plays long autopilot runs to check that the endless track keeps being laid, that old objects do
 * not pile up and that moving the world back towards the origin does not show. EndlessTrack plays
 * minute by minute in each of four areas, paying to continue after a crash. FarOut steps frame by
 * frame and compares sightings of the runner from before and after a shift reported by
 * worldShifted.
 */
#include <cmath>
#include <cstdlib>

#include "engine/WorldShift.h"
#include "engine/render/Camera.h"
#include "progression/economy/Inventory.h"
#include "support/TrackTest.h"

namespace {

/// Long runs in every area. WILDTRAIL_SOAK_MINUTES and WILDTRAIL_SOAK_SEED widen it beyond what every build can afford.
class EndlessTrack : public TrackTest, public testing::WithParamInterface<int> {
protected:
    static int Setting(const char* name, int fallback) {
        // Unset and unreadable values both give the fallback.
        const char* text = std::getenv(name);
        return ParseInt(text ? text : "").value_or(fallback);
    }

    static int RowsAhead() {
        int rows = 0;
        // The runner's own row counts, so the result is at least 1 while previousNode is set.
        for (Ref<Waypoint> node = Runner().previousNode; node; node = node->nodeForward) {
            ++rows;
        }
        return rows;
    }

    void PlayOneMinute() {
        constexpr int fewestRowsAhead = 36;
        for (int second = 0; second < 60; ++second) {
            Pass(1);
            // A failed ASSERT leaves only this helper, which is why the minute loop also asks
            // HasFailure.
            ASSERT_GE(RowsAhead(), fewestRowsAhead) << Read("runner.kit").ToString();
            if (Runner().currentState == CharacterState::Dead) {
                fmt::print("crashed after {:.0f} s in {}\n", Time::SinceSceneLoad(), Read("runner.kit").ToString());
                Play("until panel.Continue == 1\nwait 1");
                Inventory::AddCurrency(Currency::Berry, 100);
                Play("press ContinuePanel.Continue\nuntil runner.state == Running");
            }
        }
    }
};

TEST_P(EndlessTrack, NeverEndsAndStopsGrowing) {
    const int area = GetParam();
    // Each seed and area pair gets its own game seed, and dividing by 4 recovers the first: seed 6
    // in area 2 gives 26, and 26 / 4 % 4 makes character 2.
    options.seed = static_cast<uint64_t>(Setting("WILDTRAIL_SOAK_SEED", 1)) * 4 + area;
    Play(fmt::format(
        "store LevelReached 4\nstore CurrentLevel {}\nstore CharactersUnlocked 3\nstore CurrentCharacter {}", area + 1,
        options.seed / 4 % 4));
    Play("include run.inc\nautopilot on");
    ASSERT_EQ(ToInt(Builder().currentArea), area);
    const int objectsAtStart = Read("objects").Int();
    const size_t kitsAtStart = Object::FindAll<PathKit>(Search::All).size();
    for (int minute = 0; minute < Setting("WILDTRAIL_SOAK_MINUTES", 2) && !HasFailure(); ++minute) {
        PlayOneMinute();
        // Growth has to stay under a fifth: from 5000 objects, 6000 already fails.
        EXPECT_LT(Read("objects").Int(), objectsAtStart * 6 / 5);
    }
    EXPECT_LE(Object::FindAll<PathKit>(Search::All).size(), kitsAtStart + 4);
    fmt::print("objects {} -> {}, kits {} -> {}\n", objectsAtStart, Read("objects").Int(), kitsAtStart,
               Object::FindAll<PathKit>(Search::All).size());
}
INSTANTIATE_TEST_SUITE_P(Areas, EndlessTrack, testing::Range(0, 4));

}  // namespace

namespace {

using FarOut = TrackTest;

/// Where the runner is seen, and where it stands in the world.
struct Sighting {
    Vec2 onScreen;
    Vec3 inWorld;
};

Sighting SeeRunner() {
    const Vec3 art = Character::playerInstance->artContainer->Position();
    return {Vec2(Camera::Main()->WorldToScreen(art)), art};
}

TEST_F(FarOut, TheWorldComesBackTowardsTheOriginWithoutAJolt) {
    Play("store LevelReached 4\ninclude run.inc\nautopilot on");
    std::vector<Vec3> shifts;
    worldShifted.Subscribe(this, [&](Vec3 offset) { shifts.push_back(offset); });
    Sighting last = SeeRunner();
    constexpr int wanted = 2;
    // At most six minutes of frames, at 60 a second.
    for (int frame = 0; frame < 60 * 60 * 6 && Count(shifts) < wanted && !HasFailure(); ++frame) {
        const size_t shiftsBefore = shifts.size();
        Step();
        if (Runner().currentState == CharacterState::Dead) {
            Inventory::AddCurrency(Currency::Berry, 100);
            Play("until panel.Continue == 1\nwait 1\npress ContinuePanel.Continue\nuntil runner.state == Running");
            // Many frames passed during the continue, so the old sighting would look like a jolt.
            // A shift in that time still counts towards `wanted` but is not compared.
            last = SeeRunner();
            continue;
        }
        const Sighting now = SeeRunner();
        if (shifts.size() > shiftsBefore) {
            // The frame that moved the world: on the screen and on the way, the runner went on as in any other.
            const Vec3 offset = shifts.back();
            EXPECT_EQ(offset.x, 0);
            EXPECT_EQ(offset.y, 0);
            EXPECT_EQ(std::fmod(offset.z, 1024.0f), 0);
            EXPECT_LT(glm::distance(now.onScreen, last.onScreen), 2.0f);
            // Adding the offset to the old position takes the shift out and leaves one frame's
            // running.
            EXPECT_LT(glm::distance(now.inWorld, last.inWorld + offset), 1.0f);
            EXPECT_LT(Runner().groundPos.z, 1100);
            // Height is masked out, so a jump does not matter.
            EXPECT_LT(glm::distance(Runner().groundPos * Vec3(1, 0, 1), Runner().Owner()->Position() * Vec3(1, 0, 1)),
                      0.5f);
            for (const Ref<PathKit> kit : Object::FindAll<PathKit>()) {
                for (const Ref<Waypoint> node : kit->Owner()->GetAllInChildren<Waypoint>()) {
                    // `pos` is stored apart from the object's transform, so the shift has to move
                    // both.
                    ASSERT_LT(glm::distance(node->pos, node->RealPosition()), 0.01f) << kit->Owner()->name;
                }
            }
        }
        last = now;
    }
    worldShifted.Unsubscribe(this);
    EXPECT_EQ(Count(shifts), wanted);
    Play("wait 5");
    EXPECT_EQ(Read("runner.state").ToString(), "Running");
}

}  // namespace
