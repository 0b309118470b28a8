/*
 * Checks when a sequence runs, waits and ends. The fixture owns a host component and a counter
 * that the sequences raise, so the count tells how far a body has run. Starting a sequence runs it
 * to its first wait, and each step then carries it to the next one. The tests end sequences from
 * inside, disable or deactivate their host, let one fail, and stop game time.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host final : public Component {};

class SequenceTest : public EngineTest {
protected:
    /// Counts a frame at a time, and acts once it has counted to two.
    Sequence CountFrames(std::function<void()> atTwo = [] {}) {
        while (true) {
            if (++count == 2) {
                atTwo();
            }
            // After `atTwo` has ended the sequence, the body still runs on to this wait and is not
            // resumed from it.
            co_await NextFrame();
        }
    }

    Sequence FailLater() {
        co_await NextFrame();
        throw Error("inner");
    }

    Sequence Outer() {
        co_await FailLater();
        // This is reached only if FailLater ends without an error, so a count of 0 shows that the
        // error ended the caller as well.
        ++count;
    }

    Ref<Host> host = Object::Create("Host")->Add<Host>();
    int count = 0;
};

TEST_F(SequenceTest, RunsToItsNextWaitWhenItEndsItself) {
    SequenceHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { host->Owner()->SetActive(false), host->Owner()->SetActive(true); },
        [&] { host->Owner()->Destroy(); },
        [&] { host->Owner()->DestroyNow(); },
        [&] { host->DestroyComponent(); },
    };
    for (const auto& ending : endings) {
        // Most endings destroy the previous host or its object, so each round needs a new one.
        host = Object::Create("Host")->Add<Host>();
        count = 0;
        handle = host->Start(CountFrames(ending));
        EXPECT_EQ(count, 1);
        // The first step brings the count to 2 and ends the sequence. The other three would raise
        // it further if the sequence were still alive.
        Step(4);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(handle);
    }
}

TEST_F(SequenceTest, SurvivesADisabledComponentButIsRefusedOnAnInactiveObject) {
    host->Start(CountFrames());
    host->SetEnabled(false);
    Step(2);
    // One count comes from Start itself and two from the steps.
    EXPECT_EQ(count, 3);
    host->Owner()->SetActive(false);
    EXPECT_FALSE(host->Start(CountFrames()));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("inactive")));
}

TEST_F(SequenceTest, AnErrorEndsItAndItsCallersOnly) {
    host->Start(Outer());
    // It waits far longer than the three steps last, so it is still pending unless the other
    // sequence's error ended it.
    const SequenceHandle bystander = host->After(Seconds(1), [] {});
    Step(3);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(bystander);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(
                    testing::StartsWith("inner (in the sequence SequenceTest::FailLater, started in "
                                        "SequenceTest_AnErrorEndsItAndItsCallersOnly_Test::TestBody, of "),
                    testing::EndsWith("Host on Host)"))));
}

TEST_F(SequenceTest, AtTimeScaleZeroOnlyGameTimeAndFixedStepsStop) {
    std::vector<std::string> ended;
    const auto await = [&](std::string name, Wait wait) {
        host->After(wait, [&ended, name] { ended.push_back(name); });
    };
    Time::SetScale(0);
    await("game", Seconds(0.1f));
    await("fixed", NextFixedStep());
    await("real", RealSeconds(0.1f));
    await("end", EndOfFrame());
    await("frame", NextFrame());
    Step(5);
    // "frame" was asked for last but ends first, because the end of a frame comes after the point
    // where NextFrame resumes. Five steps do not add up to 0.1 real seconds, and the sixth does.
    EXPECT_THAT(ended, ElementsAre("frame", "end"));
    Step();
    EXPECT_EQ(ended.back(), "real");
    Time::SetScale(1);
    // No game time passed while the scale was 0, so "game" still has its full 0.1 seconds to wait.
    Step(6);
    EXPECT_THAT(ended, ElementsAre("frame", "end", "real", "fixed", "game"));
}

}  // namespace
