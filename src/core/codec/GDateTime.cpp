#include "core/codec/GDateTime.h"

#include <algorithm>
#include <cstdio>

namespace {

using engine::DateTime;
using engine::DeviceClock;
using engine::TimeSpan;

constexpr int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t DeviceOffsetMs() { return FloorDiv(DeviceClock::LocalOffset().Ticks(), kTicksPerMs); }

int64_t WallMsOf(const DateTime& wall) { return FloorDiv(wall.Ticks() - DateTime::UnixEpochTicks, kTicksPerMs); }

// Parses exactly `n` digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t n, int& out) {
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

}  // namespace

GDateTime GDateTime::FromUnixMs(int64_t unixMs, Kind kind) {
  GDateTime t;
  t.m_UnixMs = std::clamp(unixMs, kMinUnixMs, kMaxUnixMs);
  t.m_Kind = kind;
  return t;
}

GDateTime GDateTime::FromDateTime(const DateTime& wall, Kind kind) {
  int64_t ms = WallMsOf(wall);
  return FromUnixMs(kind == Kind::Local ? ms - DeviceOffsetMs() : ms, kind);
}

GDateTime GDateTime::UtcNow() { return FromDateTime(DeviceClock::UtcNow(), Kind::Utc); }

GDateTime GDateTime::Now() { return UtcNow().ToLocalTime(); }

int32_t GDateTime::UtcOffsetMinutes() const {
  return IsLocal() ? static_cast<int32_t>(DeviceClock::LocalOffset().Ticks() / TimeSpan::TicksPerMinute) : 0;
}

DateTime GDateTime::ToDateTime() const {
  int64_t ms = IsLocal() ? m_UnixMs + DeviceOffsetMs() : m_UnixMs;
  return DateTime(DateTime::UnixEpochTicks + ms * kTicksPerMs);
}

std::string GDateTime::ToIsoString() const {
  DateTime w = ToDateTime();
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", w.Year(), w.Month(), w.Day(), w.Hour(),
                        w.Minute(), w.Second(), w.Millisecond());
  std::string s(buf, static_cast<size_t>(n));
  if (!IsLocal()) return s + "Z";
  int32_t off = UtcOffsetMinutes();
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
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 7) {
        ms += (s[pos] - '0') * scale;
        scale /= 10;
        ++pos;
      }
      if (pos == start) return std::nullopt;
    }
  }
  // The platform's calendar brings out-of-range parts into range: a date that
  // does not come back unchanged does not exist.
  DateTime wall(year, month, day, hour, minute, second, ms);
  if (wall.Year() != year || wall.Month() != month || wall.Day() != day || wall.Hour() != hour ||
      wall.Minute() != minute || wall.Second() != second)
    return std::nullopt;
  if (pos == s.size()) return FromDateTime(wall, Kind::Local);
  int64_t wallMs = WallMsOf(wall);
  if (s[pos] == 'Z' && pos + 1 == s.size()) return FromUnixMs(wallMs, Kind::Utc);
  if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
  int sign = s[pos] == '-' ? -1 : 1;
  ++pos;
  int oh = 0, om = 0;
  if (!Digits(s, pos, 2, oh)) return std::nullopt;
  if (pos < s.size() && s[pos] == ':') ++pos;
  if (!Digits(s, pos, 2, om) || pos != s.size() || oh > 14 || om > 59) return std::nullopt;
  return FromUnixMs(wallMs - sign * (oh * 60 + om) * 60000LL, Kind::Local);
}
