/*
 * Converts between instants, held as milliseconds since 1970 UTC, and calendar dates, ISO text and
 * the device's local clock. Calendar input is range-checked by FromParts, turned into a day count
 * and then milliseconds, and clamped by FromUnixMs, where the values made here end up. Reading
 * goes the other way: Split shifts the instant by the value's own offset and takes days and time
 * of day apart. The device offset comes from the C library for a given instant, so it can differ
 * between two dates.
 */
#include "core/GDateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kMsPerDay = 86400000;

// C++ division truncates toward zero, which would put times just before 1970 on the wrong day: -1
// / 86400000 is 0, while this gives -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day is the last day of its year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of that March-based year: March gives 0 days before it, April (153 + 2) / 5 = 31, May 61.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01, so 1970-01-01 gives 4 * 146097 + 135080
  // - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, working through the same 400-year eras of 146097 days.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March here, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Parses exactly `n` digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t n, int& out) {
  // On failure neither `pos` nor `out` changes.
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += n;
  out = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// Milliseconds since the epoch of a wall-clock date read as UTC.
int64_t WallMs(int year, int month, int day, int hour, int minute, int second, int ms) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kMsPerDay +
         ((hour * 60LL + minute) * 60LL + second) * 1000LL + ms;
}

// The instant of a local wall-clock time (in a gap or overlap of daylight time,
// the offset found after one correction step wins).
int64_t LocalWallToUtc(int64_t wallMs) {
  // The first offset is looked up as if the wall time were UTC, which can fall on the wrong side
  // of a daylight change; the second lookup uses the corrected instant.
  int64_t guess = wallMs - GDateTime::DeviceUtcOffsetMinutes(wallMs) * 60000LL;
  return wallMs - GDateTime::DeviceUtcOffsetMinutes(guess) * 60000LL;
}

}  // namespace

GDateTime GDateTime::FromUnixMs(int64_t unixMs, Kind kind) {
  GDateTime t;
  t.m_UnixMs = std::clamp(unixMs, kMinUnixMs, kMaxUnixMs);
  t.m_Kind = kind;
  return t;
}

std::optional<GDateTime> GDateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                              int millisecond, Kind kind) {
  // The month is tested before DaysInMonth uses it. Second 60 is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  int64_t wall = WallMs(year, month, day, hour, minute, second, millisecond);
  return FromUnixMs(kind == Kind::Utc ? wall : LocalWallToUtc(wall), kind);
}

GDateTime GDateTime::UtcNow() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return FromUnixMs(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), Kind::Utc);
}

GDateTime GDateTime::Now() { return UtcNow().ToLocalTime(); }

int32_t GDateTime::DeviceUtcOffsetMinutes(int64_t unixMs) {
  // Rounds down so that -1 ms belongs to second -1, not to second 0.
  std::time_t secs = static_cast<std::time_t>(FloorDiv(unixMs, 1000));
  std::tm local{};
  if (!localtime_r(&secs, &local)) return 0;
  return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int32_t GDateTime::UtcOffsetMinutes() const { return IsLocal() ? DeviceUtcOffsetMinutes(m_UnixMs) : 0; }

GDateTime::Parts GDateTime::Split() const {
  int64_t wall = m_UnixMs + UtcOffsetMinutes() * 60000LL;
  int64_t days = FloorDiv(wall, kMsPerDay);
  // As the day was rounded down, this is never negative: -1 ms is day -1 and 86399999, shown as
  // 1969-12-31 23:59:59.999.
  int64_t msOfDay = wall - days * kMsPerDay;
  Parts p{};
  CivilFromDays(days, p.year, p.month, p.day);
  p.hour = static_cast<int>(msOfDay / 3600000);
  p.minute = static_cast<int>(msOfDay / 60000 % 60);
  p.second = static_cast<int>(msOfDay / 1000 % 60);
  p.millisecond = static_cast<int>(msOfDay % 1000);
  int64_t dow = (days + 4) % 7;  // 1970-01-01 was a Thursday
  // The remainder is negative for early dates: day -5 gives -1, which becomes 6, a Saturday.
  p.dayOfWeek = static_cast<int>(dow < 0 ? dow + 7 : dow);
  return p;
}

int GDateTime::Year() const { return Split().year; }
int GDateTime::Month() const { return Split().month; }
int GDateTime::Day() const { return Split().day; }
int GDateTime::Hour() const { return Split().hour; }
int GDateTime::Minute() const { return Split().minute; }
int GDateTime::Second() const { return Split().second; }
int GDateTime::Millisecond() const { return Split().millisecond; }
int GDateTime::DayOfWeek() const { return Split().dayOfWeek; }

std::string GDateTime::ToIsoString() const {
  Parts p = Split();
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month, p.day, p.hour,
                        p.minute, p.second, p.millisecond);
  std::string s(buf, static_cast<size_t>(n));
  if (!IsLocal()) return s + "Z";
  int32_t off = UtcOffsetMinutes();
  // Splitting the magnitude keeps the minutes free of a sign: -210 prints as -03:30.
  int32_t a = off < 0 ? -off : off;
  n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
  return s + std::string(buf, static_cast<size_t>(n));
}

std::optional<GDateTime> GDateTime::ParseIso(std::string_view s) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
      !Digits(s, pos, 2, day))
    return std::nullopt;
  if (pos >= s.size() || (s[pos] != 'T' && s[pos] != ' ')) return std::nullopt;
  ++pos;
  if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute)) return std::nullopt;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!Digits(s, pos, 2, second)) return std::nullopt;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      size_t start = pos;
      int scale = 100;
      // Up to seven digits are consumed but the scale reaches 0 after three, so .1234567 gives 123
      // ms. An eighth digit is left over and fails as a zone.
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 7) {
        ms += (s[pos] - '0') * scale;
        scale /= 10;
        ++pos;
      }
      if (pos == start) return std::nullopt;
    }
  }
  // Built as UTC only to check the parts and get the wall-clock milliseconds; the zone is applied
  // below.
  auto wall = FromParts(year, month, day, hour, minute, second, ms, Kind::Utc);
  if (!wall) return std::nullopt;
  if (pos == s.size()) return FromUnixMs(LocalWallToUtc(wall->UnixMs()), Kind::Local);
  if (s[pos] == 'Z' && pos + 1 == s.size()) return wall;
  if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
  int sign = s[pos] == '-' ? -1 : 1;
  ++pos;
  int oh = 0, om = 0;
  if (!Digits(s, pos, 2, oh)) return std::nullopt;
  if (pos < s.size() && s[pos] == ':') ++pos;
  if (!Digits(s, pos, 2, om) || pos != s.size() || oh > 14 || om > 59) return std::nullopt;
  int64_t offsetMs = sign * (oh * 60 + om) * 60000LL;
  // 09:00+09:00 becomes 00:00 UTC. The written offset is not kept: the value shows the device's
  // own.
  return FromUnixMs(wall->UnixMs() - offsetMs, Kind::Local);
}
