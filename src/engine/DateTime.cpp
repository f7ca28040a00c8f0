/*
 * Converts between tick counts and calendar fields, formats durations and dates as text, and
 * supplies the current time. Calendar work goes through a day number counted from 0001-01-01: the
 * constructor turns a date into days and then ticks, and the date accessors divide ticks back into
 * days and decode them. The clock answers from the system unless a source has been set; that
 * override lives in one shared state behind a mutex.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February count to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The month index is 0 for March up to 11 for February. For 0001-01-01, y is 0 and the index 10,
  // so doy is (1530 + 2) / 5 + 0 = 306 and the function returns 306 - 306 = 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // doe counts from 0000-03-01, which lies 306 days before 0001-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 306;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t daysFrom0001) {
  const int64_t z = daysFrom0001 + 306;  // days since 0000-03-01
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399, where a plain division would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula of DaysFromCivil: doy 306 gives mp 10 and d 1, which is 1 January,
  // and the year then goes up by one.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

TimeSpan SystemLocalOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force now, so the
  // offset can change between calls.
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime SystemUtcNow() {
  using namespace std::chrono;
  const int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime(DateTime::UnixEpochTicks + us * 10);
}

// The fields are read and written under the lock; the offset counts only while overridden is true.
struct ClockSource {
  std::mutex lock;
  std::function<DateTime()> utcNow;
  TimeSpan offset;
  bool overridden = false;
};

ClockSource& Source() {
  static ClockSource s;
  return s;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) {
  // Halves round away from zero: 1.5 ms becomes 2 ms (20,000 ticks) and -1.5 ms becomes -2 ms.
  const double rounded = std::round(ms);
  return TimeSpan(static_cast<int64_t>(rounded) * TicksPerMillisecond);
}

std::string ToString(TimeSpan span) {
  int64_t t = span.Ticks();
  std::string out;
  // The sign comes off first, because remainders of a negative count are negative and each part
  // would print its own minus. Minus 90 seconds gives "-00:01:30".
  if (t < 0) {
    out += '-';
    t = -t;
  }
  const int64_t days = t / TimeSpan::TicksPerDay;
  const int h = static_cast<int>((t / TimeSpan::TicksPerHour) % 24);
  const int m = static_cast<int>((t / TimeSpan::TicksPerMinute) % 60);
  const int s = static_cast<int>((t / TimeSpan::TicksPerSecond) % 60);
  const int frac = static_cast<int>(t % TimeSpan::TicksPerSecond);
  char buf[64];
  if (days) {
    std::snprintf(buf, sizeof buf, "%lld.", static_cast<long long>(days));
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  out += buf;
  if (frac) {
    // Seven digits, as a second has 10,000,000 ticks; half a second prints ".5000000".
    std::snprintf(buf, sizeof buf, ".%07d", frac);
    out += buf;
  }
  return out;
}

// Date arithmetic builds its results here, so a sum below zero or past the last tick stops at that
// limit.
DateTime::DateTime(int64_t ticks) : m_ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // The day is clamped after year and month because its limit depends on both: 2023-02-31 becomes
  // 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  millisecond = std::clamp(millisecond, 0, 999);
  m_ticks = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TimeSpan::TicksPerDay +
            hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::MinValue() { return DateTime(int64_t{0}); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }
DateTime DateTime::Now() { return DeviceClock::LocalNow(); }
DateTime DateTime::UtcNow() { return DeviceClock::UtcNow(); }

int DateTime::Year() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).day; }

// The enum starts with Sunday at 0, so day 0 must give (0 + 1) % 7 = 1, Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int64_t days = m_ticks / TimeSpan::TicksPerDay;
  const Civil c = CivilFromDays(days);
  return static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
}

std::string ToString(DateTime time) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
  std::string out = buf;
  // Ticks below a millisecond are dropped from the text.
  if (int ms = time.Millisecond()) {
    std::snprintf(buf, sizeof buf, ".%03d", ms);
    out += buf;
  }
  return out;
}

DateTime DeviceClock::UtcNow() {
  std::function<DateTime()> f;
  {
    std::lock_guard lock(Source().lock);
    // The function is copied under the lock and called after it, so a source may use DeviceClock
    // itself. An override with an empty function falls back to system time, while LocalOffset
    // still returns the offset that was set.
    if (Source().overridden) f = Source().utcNow;
  }
  return f ? f() : SystemUtcNow();
}

TimeSpan DeviceClock::LocalOffset() {
  {
    std::lock_guard lock(Source().lock);
    if (Source().overridden) return Source().offset;
  }
  return SystemLocalOffset();
}

void DeviceClock::SetSource(std::function<DateTime()> utcNow, TimeSpan localOffset) {
  std::lock_guard lock(Source().lock);
  Source().utcNow = std::move(utcNow);
  Source().offset = localOffset;
  Source().overridden = true;
}

void DeviceClock::Reset() {
  std::lock_guard lock(Source().lock);
  Source().utcNow = nullptr;
  Source().offset = TimeSpan();
  Source().overridden = false;
}

}  // namespace engine
