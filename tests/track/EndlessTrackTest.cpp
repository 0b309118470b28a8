#include <cstdlib>

#include "progression/economy/Inventory.h"
#include "support/TrackTest.h"

namespace {

/// Long runs in every area. WILDTRAIL_SOAK_MINUTES and WILDTRAIL_SOAK_SEED widen it beyond what every build can afford.
class EndlessTrack : public TrackTest, public testing::WithParamInterface<int> {
protected:
    static int Setting(const char* name, int fallback) {
        const char* text = std::getenv(name);
        return ParseInt(text ? text : "").value_or(fallback);
    }

    static int RowsAhead() {
        int rows = 0;
        for (Ref<Waypoint> node = Runner().previousNode; node; node = node->nodeForward) {
            ++rows;
        }
        return rows;
    }

    void PlayOneMinute() {
        constexpr int fewestRowsAhead = 36;
        for (int second = 0; second < 60; ++second) {
            Pass(1);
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
        EXPECT_LT(Read("objects").Int(), objectsAtStart * 6 / 5);
    }
    EXPECT_LE(Object::FindAll<PathKit>(Search::All).size(), kitsAtStart + 4);
    fmt::print("objects {} -> {}, kits {} -> {}\n", objectsAtStart, Read("objects").Int(), kitsAtStart,
               Object::FindAll<PathKit>(Search::All).size());
}
INSTANTIATE_TEST_SUITE_P(Areas, EndlessTrack, testing::Range(0, 4));

}  // namespace
