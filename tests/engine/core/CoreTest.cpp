/*
 * Checks rotations, curves, dates, events and the log's hook through their public calls. The tests
 * share no state of their own, and each builds the values it needs.
 */
#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

namespace {

TEST(Math, EulerAnglesFollowTheAxesAndReadBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::forward, Axis::right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::forward, Axis::down), 1e-5f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many pairs give one
    // rotation. That entry has no roll, the form that can be read back.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 300), Vec3(90, 40, 0), Vec3(0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_LT(glm::distance(LookRotation(Axis::up) * Axis::forward, Axis::up), 1e-5f);
}

TEST(Curves, ClampEndExactlyAndHonourWeights) {
    Curve curve = Value::FromJson(R"({"smooth": [[0, 0], [0.1, 0.9], [0.3, 1]]})").As<Curve>();
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.3f), 1);
    EXPECT_LE(curve.Evaluate(0.2f), 1);
    curve = {{{0, 0}, {1, 1}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    curve.keys[0].outWeight = 0.9f;
    // A longer handle out of the first key holds the curve near its start, so halfway along it has
    // risen by less than a quarter.
    EXPECT_LT(curve.Evaluate(0.5f), 0.25f);
}

TEST(Dates, ParseWhatTheyPrintAndRefuseNonsense) {
    const DateTime moment(2032, 2, 29, 23, 5, 9);
    EXPECT_EQ(moment.ToString(), "02/29/2032 23:05:09");
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::Parse("2032-02-29T23:05:09"), moment);
    EXPECT_EQ(moment.Weekday(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // A shift far past the calendar's beginning stops at the default date instead of wrapping
    // round.
    EXPECT_EQ(moment.AddDays(-1e12), DateTime());
    for (const char* text : {"", "02/30/2032", "2032-01-01 24:00", "1/1/99999", "a/b/c"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Events, CallASnapshotOfTheirSubscribers) {
    Event<> event;
    std::string order;
    event.Subscribe(&order, [&] {
        // The handler empties the event and adds another subscriber while the event is being
        // raised. The raise under way still calls b and leaves c out.
        order += 'a';
        event.Clear();
        event.Subscribe(&order, [&] { order += 'c'; });
    });
    event.Subscribe(&event, [&] { order += 'b'; });
    event.Raise();
    EXPECT_EQ(order, "ab");
}

TEST(LogHook, NeverReentersItself) {
    int heard = 0;
    // The handler logs too, so a hook that heard its own message would recurse without end.
    Log::Written().Subscribe(&heard, [&](LogKind, std::string_view) { Log::Info("heard {}", ++heard); });
    Log::Info("once");
    EXPECT_EQ(heard, 1);
}

}  // namespace
