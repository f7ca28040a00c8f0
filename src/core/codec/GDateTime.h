#pragma once
// A date-time as records carry it: the instant (milliseconds since 1970-01-01
// 00:00 UTC) and whether the value is meant as UTC or as the device's local
// time. The kind decides the wall clock the value shows (ToDateTime) and the
// offset written next to it; two values are equal when their instants are.
// Local time is the device clock's (engine::DeviceClock). Values range over
// the years 1 to 9999.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

class GDateTime {
 public:
  enum class Kind : uint8_t { Utc, Local };

  static constexpr int64_t kMinUnixMs = -62135596800000;  // 0001-01-01 00:00:00.000 UTC
  static constexpr int64_t kMaxUnixMs = 253402300799999;  // 9999-12-31 23:59:59.999 UTC

  // 0001-01-01 00:00 UTC: the value of a date that was never set.
  constexpr GDateTime() = default;

  // The instant `unixMs`, clamped to the supported range.
  static GDateTime FromUnixMs(int64_t unixMs, Kind kind = Kind::Utc);
  // The wall-clock time `wall` of the UTC clock or of the device's local clock.
  static GDateTime FromDateTime(const engine::DateTime& wall, Kind kind);
  static GDateTime UtcNow();
  static GDateTime Now();  // local time

  int64_t UnixMs() const { return m_UnixMs; }
  Kind GetKind() const { return m_Kind; }
  bool IsLocal() const { return m_Kind == Kind::Local; }

  GDateTime ToLocalTime() const { return FromUnixMs(m_UnixMs, Kind::Local); }
  GDateTime ToUniversalTime() const { return FromUnixMs(m_UnixMs, Kind::Utc); }

  // Offset of this value's clock from UTC in minutes: 0 for UTC values, the
  // device's for local ones.
  int32_t UtcOffsetMinutes() const;
  // The wall clock of this value's own clock (year, hour ... as shown).
  engine::DateTime ToDateTime() const;

  GDateTime AddMilliseconds(int64_t ms) const { return FromUnixMs(m_UnixMs + ms, m_Kind); }

  // "yyyy-MM-ddTHH:mm:ss.fff" in the value's own clock, then "Z" for UTC or
  // the offset ("+09:00") for local values.
  std::string ToIsoString() const;
  // Reads "yyyy-MM-ddTHH:mm[:ss[.fffffff]][Z|+hh:mm|+hhmm|-...]" (a blank may
  // stand for the T). "Z" gives a UTC value; an offset gives that instant as
  // local time; no zone reads the wall-clock time as the device's local time.
  static std::optional<GDateTime> ParseIso(std::string_view text);

  friend bool operator==(const GDateTime& a, const GDateTime& b) { return a.m_UnixMs == b.m_UnixMs; }
  friend std::strong_ordering operator<=>(const GDateTime& a, const GDateTime& b) {
    return a.m_UnixMs <=> b.m_UnixMs;
  }
  // Milliseconds from b to a.
  friend int64_t operator-(const GDateTime& a, const GDateTime& b) { return a.m_UnixMs - b.m_UnixMs; }

 private:
  int64_t m_UnixMs = kMinUnixMs;
  Kind m_Kind = Kind::Utc;
};
