#pragma once

#include <cstdint>

// The one clock of the process. "Now", the class library's Date and Now, GetTickCount and the
// timers all read it. It runs in real time unless a test sets it: then it stands still until the
// test advances it, so that nothing in a test sleeps or depends on the wall clock.
namespace zq::clock {

// A broken-down local time, as the runtime's localtime gives it but with the calendar values
// (month 1 to 12, the full year).
struct LocalTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 6;   // 0 is Sunday
    int yearDay = 363; // 0 is 1 January
};

LocalTime Now();

// Milliseconds since the clock started; never goes back, also when the wall time is set.
uint64_t Ticks();

// Virtual time: the wall clock shows the given local time (its weekday and day of year are
// computed, the given ones are ignored) and stands still.
void Set(const LocalTime& at);
// Moves virtual time on: the wall time and the ticks both advance. Turns virtual time on
// (from the current real time) when it was off.
void Advance(int64_t milliseconds);
// Back to real time, as the console host runs.
void UseRealTime();
bool IsVirtual();

// Day and weekday arithmetic shared with the class library's date value: days since
// 1899-12-30 of a Gregorian date (proleptic), and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

} // namespace zq::clock

// Milliseconds since start, wrapping at 32 bits as the Windows call does.
uint32_t GetTickCount();
