/*
 * Plays challenges 1 to 3 with and without the autopilot and expects a win just when it steers.
 * The globals that choose the challenge are set before the scene loads, because the run is built
 * from them; the test then waits for the end panel and judges the result.
 */
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "hazards/obstacles/IntroSpecialist.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "runner/run/GameLogic.h"
#include "support/TrackTest.h"

namespace {

/// By the challenge's level, and whether anyone steers.
class ChallengeCourses : public TrackTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ChallengeCourses, AreWonByPlayingAndNotByWaiting) {
    const auto [level, steered] = GetParam();
    OpenHub();
    Global::ChallengeMode = true;
    Global::CurrentChallengeInfo = &ChallengesStats::statsById[level];
    Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(level).value();
    LoadManager::LoadScene(Global::sceneNameGame);
    Play(fmt::format("until runner.state == Running\nautopilot {}", steered ? "on" : "off"));
    EXPECT_FALSE(IntroSpecialist::instance->IsRunning());

    Play("until panel.EORChallenge == 1 within 100");
    const float progress = MissionManager::instance->GetCurrentObjectiveProgress(false);
    const bool finished = GameLogic::instance->levelEndReason == LevelEndReason::EndOfTrack;
    // Unsteered, either part may fail: the run can end early, or reach the end with the objective
    // unmet.
    EXPECT_EQ(finished && ChallengeRules::IsWon(*Global::CurrentChallengeInfo, progress, true), steered);
}
INSTANTIATE_TEST_SUITE_P(Dravik, ChallengeCourses, testing::Combine(testing::Range(1, 4), testing::Bool()));

}  // namespace
