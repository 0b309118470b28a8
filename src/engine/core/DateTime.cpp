/*
 * Keeps a moment as a count of ticks since the start of year 1 and works out its calendar fields
 * on demand. Whole days go through chrono for the date, and the remainder gives the time of day.
 * Parts, parsed text and arithmetic all end in FromTicks, whose clamp keeps the count from going
 * negative or past year 9999. The divisions rely on that.
 */
#include "engine/core/DateTime.h"

#include <chrono>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t ticksPerDay = 86'400 * TimeSpan::ticksPerSecond;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr int lastYear = 9999;
// The last tick before year 10000 begins.
constexpr int64_t lastTick =
    (chrono::sys_days(chrono::year(lastYear + 1) / 1 / 1) - firstDay).count() * ticksPerDay - 1;

chrono::year_month_day CalendarOf(int64_t ticks) {
    return firstDay + chrono::days(ticks / ticksPerDay);
}

int SecondOfDay(int64_t ticks) {
    return static_cast<int>(ticks % ticksPerDay / TimeSpan::ticksPerSecond);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto limit = static_cast<double>(lastTick);
    // Clamping comes before rounding, as llround has no defined result for what an int64_t cannot
    // hold. The limit also leaves room to add such a span to any moment without overflow.
    return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * ticksPerSecond, -limit, limit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The parts are not checked here: 31 April counts on to 1 May. Parse checks them first.
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - firstDay).count();
    *this = FromTicks(days * ticksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment.ticks = Clamp(ticks, 0, lastTick);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::vector<std::string> words = SplitNonEmpty(text, "/-: T");
    // A date alone has three parts, one with hours and minutes five, and one with seconds six.
    if (words.size() != 3 && words.size() != 5 && words.size() != 6) {
        return std::nullopt;
    }
    std::array<int, 6> numbers{};
    for (size_t i = 0; i < words.size(); ++i) {
        // An unreadable part becomes -1, which every range below rejects, while an absent one
        // stays 0.
        numbers[i] = ParseInt(words[i]).value_or(-1);
    }
    if (text.find('/') != std::string_view::npos) {
        // Slashes mean the month comes first: 3, 14, 2020 turns into 2020, 3, 14.
        std::rotate(numbers.begin(), numbers.begin() + 2, numbers.begin() + 3);
    }
    const auto [year, month, day, hour, minute, second] = numbers;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are tested first, and ok() then rejects days that the month lacks, such as 30
    // February.
    if (within(year, 1, lastYear) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
        within(minute, 0, 59) && within(second, 0, 59) && (chrono::year(year) / month / day).ok()) {
        return DateTime(year, month, day, hour, minute, second);
    }
    return std::nullopt;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).day()));
}

int DateTime::Hour() const {
    return SecondOfDay(ticks) / 3600;
}

int DateTime::Minute() const {
    // At 01:02:05 the second of the day is 3725, which makes 62 whole minutes, and 2 past the
    // hour.
    return SecondOfDay(ticks) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(ticks) % 60;
}

int DateTime::DayOfYear() const {
    // 1 January is day 1, not 0.
    return static_cast<int>((*this - DateTime(Year(), 1, 1)).ticks / ticksPerDay) + 1;
}

DayOfWeek DateTime::Weekday() const {
    // Chrono counts from Sunday as 0, so DayOfWeek must keep its order.
    return static_cast<DayOfWeek>(chrono::weekday(CalendarOf(ticks)).c_encoding());
}

DateTime DateTime::Date() const {
    // A moment at midnight gives itself.
    return FromTicks(ticks - ticks % ticksPerDay);
}
