/*
 * Keeps the process's wall time and its tick count, both either real or virtual, in one shared
 * State. Wall time is a count of local milliseconds since 1899-12-30, which FromMs and ToMs turn
 * into calendar fields and back through the day arithmetic. In real time the wall time comes from
 * the system clock and the ticks from the monotonic one, so a changed system clock does not
 * disturb the ticks. Set and Advance freeze both, and UseRealTime lets the ticks run on from where
 * they stood.
 */
#include "platform/win/clock.h"

#include <ctime>
#include <time.h>

namespace zq::clock {
namespace {

constexpr int64_t kMsPerDay = 86400000;
// 1970-01-01 counted from 1899-12-30.
constexpr int64_t kUnixEpochDays = 25569;

// <chrono> cannot be compiled with the GB execution character set, so the POSIX clocks are read.
uint64_t MonotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec / 1000000);
}

struct State {
    bool virtualTime = false;
    int64_t virtualMs = 0;     // local wall time, milliseconds since 1899-12-30
    uint64_t virtualTicks = 0; // ticks while virtual
    uint64_t tickBase = 0;     // real ticks are added to this
    // Taken when the state is first built, so ticks count from the first use of the clock, not
    // from process start.
    uint64_t realStart = MonotonicMs();
};

State& TheState()
{
    static State state;
    return state;
}

uint64_t RealTicks(const State& s)
{
    return MonotonicMs() - s.realStart;
}

// Rounds down where C++ division rounds toward zero, which matters before 1899-12-30: -1 ms falls
// on day -1 at 23:59:59.999, not on day 0 with a negative time.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

LocalTime FromMs(int64_t ms)
{
    LocalTime t;
    int64_t days = FloorDiv(ms, kMsPerDay);
    int64_t inDay = ms - days * kMsPerDay;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600000);
    t.minute = static_cast<int>(inDay / 60000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.millisecond = static_cast<int>(inDay % 1000);
    // 1899-12-30 was a Saturday.
    t.weekday = static_cast<int>(((days + 6) % 7 + 7) % 7);
    // Day 0, 1899-12-30, gives 363, since 1 January counts as 0.
    t.yearDay = static_cast<int>(days - DaysFromCivil(t.year, 1, 1));
    return t;
}

// Fields are summed without a range check, so an hour of 25 runs into the next day. Weekday and
// yearDay are not read.
int64_t ToMs(const LocalTime& t)
{
    return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay + t.hour * 3600000LL +
           t.minute * 60000LL + t.second * 1000LL + t.millisecond;
}

int64_t RealLocalMs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    int64_t ms = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    std::time_t secs = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm local{};
    // POSIX does not require localtime_r to read the time zone setting itself, so tzset comes
    // first.
    tzset();
    localtime_r(&secs, &local);
    LocalTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second shows as the last ordinary one.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    t.millisecond = static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
    return ToMs(t);
}

} // namespace

int64_t DaysFromCivil(int year, int month, int day)
{
    // Days from 1970-01-01 of the proleptic Gregorian calendar, by eras of 400 years.
    int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // The year is taken to start in March, which puts the leap day last and lets one formula give
    // the days before each month. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 584388 + 135080 - 719468 is 0, and the epoch shift makes it 25569.
    int64_t era = FloorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t mp = (month + 9) % 12;
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kUnixEpochDays;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    int64_t z = days - kUnixEpochDays + 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 cannot slip into the next year. Day 0 has
    // doe 109511: (109511 - 75 + 2 - 0) / 365 is 299, which with era 4 leads to 1899.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

LocalTime Now()
{
    State& s = TheState();
    return FromMs(s.virtualTime ? s.virtualMs : RealLocalMs());
}

uint64_t Ticks()
{
    State& s = TheState();
    return s.virtualTime ? s.virtualTicks : s.tickBase + RealTicks(s);
}

void Set(const LocalTime& at)
{
    State& s = TheState();
    // Only the switch to virtual time captures the ticks. A later Set moves the wall time alone,
    // even backwards, and leaves the ticks as they are.
    if (!s.virtualTime) {
        s.virtualTicks = s.tickBase + RealTicks(s);
        s.virtualTime = true;
    }
    s.virtualMs = ToMs(at);
}

void Advance(int64_t milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0; // ticks never go back
    State& s = TheState();
    // From real time, both clocks are captured before moving: at 5000 ticks, Advance(250) leaves
    // 5250. Advance(0) simply freezes the present moment.
    if (!s.virtualTime) {
        s.virtualTicks = s.tickBase + RealTicks(s);
        s.virtualMs = RealLocalMs();
        s.virtualTime = true;
    }
    s.virtualMs += milliseconds;
    s.virtualTicks += static_cast<uint64_t>(milliseconds);
}

void UseRealTime()
{
    State& s = TheState();
    if (!s.virtualTime)
        return;
    // Real ticks resume from where virtual time left them.
    s.realStart = MonotonicMs();
    // With virtual ticks at 9000, Ticks() gives 9020 after 20 real milliseconds. The virtual wall
    // time is dropped, and Now() follows the system clock again.
    s.tickBase = s.virtualTicks;
    s.virtualTime = false;
}

bool IsVirtual()
{
    State& s = TheState();
    return s.virtualTime;
}

} // namespace zq::clock

uint32_t GetTickCount()
{
    // Keeps the low 32 bits, so the count returns to 0 after 4294967296 ms, about 49.7 days.
    // Unsigned subtraction of two readings still gives the right interval across one wrap.
    return static_cast<uint32_t>(zq::clock::Ticks());
}
