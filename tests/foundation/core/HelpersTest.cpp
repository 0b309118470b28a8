#include "foundation/core/Helpers.h"

#include "foundation/web/AsyncRequest.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

TEST(Helpers, SmoothingDoesNotDependOnTheFrameRate) {
    const float halfway = Helpers::ExponentialDecayLerp(0, 10, 0.5f, 0.5f);
    EXPECT_NEAR(Helpers::ExponentialDecayLerp(halfway, 10, 0.5f, 0.5f), 5, 1e-5f);
    EXPECT_EQ(Helpers::ExponentialDecayLerp(0, 10, 0, 0.5f), 0);
    EXPECT_EQ(Helpers::ExponentialDecayLerp(0, 10, 0.01f, 1), 10);
}

using AsyncRequestTest = EngineTest;

TEST_F(AsyncRequestTest, TimesOutInRealTimeAndEndsOnlyOnce) {
    std::vector<std::string> calls;
    const auto note = [&](const char* name) { return [&calls, name](const std::any&) { calls.push_back(name); }; };
    const AsyncRequest::Handlers handlers{note("send"), note("success"), note("error"), note("timeout"),
                                          note("destroy")};
    Time::SetScale(0);
    const Ref<AsyncRequest> patient = AsyncRequest::CreateRequest(handlers, 0, "Patient");
    patient->Send();
    AsyncRequest::CreateRequest(handlers, 1, "Hasty")->Send();
    Pass(0.9f);
    EXPECT_THAT(calls, ElementsAre("send", "send"));
    Pass(0.2f);
    patient->ReceiveSuccess({});
    patient->ReceiveError({});
    Step();
    EXPECT_THAT(calls, ElementsAre("send", "send", "timeout", "destroy", "success", "destroy"));
}
