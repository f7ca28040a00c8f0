#pragma once
// A moment in time with millisecond precision, as the server and the client
// exchange it: the instant (milliseconds since 1970-01-01 00:00 UTC) and whether
// the value is meant as UTC or as the device's local time. The kind only
// changes how the value is shown and taken apart (Year(), Hour() ...) and which
// offset is written next to it; two values are equal when their instants are.
// The device's local time follows the process time zone (TZ).
// Values range over the years 1 to 9999, like the server's.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GDateTime {
 public:
  enum class Kind : uint8_t { Utc, Local };

  static constexpr int64_t kMinUnixMs = -62135596800000;  // 0001-01-01 00:00:00.000 UTC
  static constexpr int64_t kMaxUnixMs = 253402300799999;  // 9999-12-31 23:59:59.999 UTC

  // 0001-01-01 00:00 UTC: the value of a date that was never set.
  constexpr GDateTime() = default;

  // The instant `unixMs`, clamped to the supported range.
  static GDateTime FromUnixMs(int64_t unixMs, Kind kind = Kind::Utc);
  // A calendar date and time read in UTC or in the device's local time;
  // nullopt when a part is out of range.
  static std::optional<GDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0, Kind kind = Kind::Utc);
  static GDateTime UtcNow();
  static GDateTime Now();  // local time
  static GDateTime MinValue() { return GDateTime(); }
  static GDateTime MaxValue() { return FromUnixMs(kMaxUnixMs); }

  int64_t UnixMs() const { return m_UnixMs; }
  Kind GetKind() const { return m_Kind; }
  bool IsLocal() const { return m_Kind == Kind::Local; }

  GDateTime ToLocalTime() const { return FromUnixMs(m_UnixMs, Kind::Local); }
  GDateTime ToUniversalTime() const { return FromUnixMs(m_UnixMs, Kind::Utc); }

  // Offset of this value's clock from UTC in minutes: 0 for UTC values, the
  // device's offset at this instant for local ones.
  int32_t UtcOffsetMinutes() const;
  // The device's offset from UTC at an instant, in minutes (+540 in Korea).
  static int32_t DeviceUtcOffsetMinutes(int64_t unixMs);

  // Calendar parts in this value's own clock.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 = Sunday

  GDateTime AddMilliseconds(int64_t ms) const { return FromUnixMs(m_UnixMs + ms, m_Kind); }
  GDateTime AddSeconds(double s) const { return AddMilliseconds(static_cast<int64_t>(s * 1000.0)); }

  // "yyyy-MM-ddTHH:mm:ss.fff" in the value's own clock, then "Z" for UTC or
  // the offset ("+09:00") for local values.
  std::string ToIsoString() const;
  // Reads "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm|-hh:mm]" (a blank may stand
  // for the T). "Z" gives a UTC value; an offset gives that instant as local
  // time; no zone reads the wall-clock time as the device's local time.
  static std::optional<GDateTime> ParseIso(std::string_view text);

  friend bool operator==(const GDateTime& a, const GDateTime& b) { return a.m_UnixMs == b.m_UnixMs; }
  friend std::strong_ordering operator<=>(const GDateTime& a, const GDateTime& b) {
    return a.m_UnixMs <=> b.m_UnixMs;
  }
  // Milliseconds from b to a.
  friend int64_t operator-(const GDateTime& a, const GDateTime& b) { return a.m_UnixMs - b.m_UnixMs; }

 private:
  struct Parts {
    int year, month, day, hour, minute, second, millisecond, dayOfWeek;
  };
  Parts Split() const;

  int64_t m_UnixMs = kMinUnixMs;
  Kind m_Kind = Kind::Utc;
};
