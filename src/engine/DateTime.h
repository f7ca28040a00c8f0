#pragma once
// Calendar time of the platform: `TimeSpan` (a signed duration) and `DateTime`
// (a calendar date and time of day as a wall clock shows it, without a time
// zone), both counted in ticks of 100 ns; `DateTime` ticks start at
// 0001-01-01 00:00:00. `DeviceClock` is the device's clock: UTC now and the
// offset of local time. Tests replace its source to drive time themselves.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

  // Rounded to the nearest millisecond, as the platform does.
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromSeconds(double s) { return FromMilliseconds(s * 1000.0); }
  static TimeSpan FromMinutes(double m) { return FromMilliseconds(m * 60'000.0); }
  static TimeSpan FromHours(double h) { return FromMilliseconds(h * 3'600'000.0); }
  static TimeSpan FromDays(double d) { return FromMilliseconds(d * 86'400'000.0); }

  constexpr int64_t Ticks() const { return m_ticks; }
  // The parts of the span; negative spans give negative parts.
  constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((m_ticks / TicksPerMillisecond) % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  static constexpr TimeSpan Zero() { return TimeSpan(); }

 private:
  int64_t m_ticks = 0;
};

// "[-][d.]hh:mm:ss[.fffffff]"
std::string ToString(TimeSpan span);

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  // Ticks are kept within MinValue..MaxValue.
  explicit DateTime(int64_t ticks);
  // Out-of-range fields are brought into range (month 1..12, day within the
  // month, hour 0..23, minute and second 0..59, millisecond 0..999).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime MinValue();
  static DateTime MaxValue();
  // Local time of the device clock; UTC of the device clock.
  static DateTime Now();
  static DateTime UtcNow();

  int64_t Ticks() const { return m_ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // The same day at 00:00:00.
  DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }

  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }
  TimeSpan operator-(DateTime o) const { return TimeSpan(m_ticks - o.m_ticks); }
  auto operator<=>(const DateTime&) const = default;

  // Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

 private:
  int64_t m_ticks = 0;
};

// "yyyy-MM-dd HH:mm:ss" (with ".fff" when there are milliseconds).
std::string ToString(DateTime time);

// The device's clock. By default the system clock and the system's local offset;
// `SetSource` replaces both (tests), `Reset` goes back to the system.
class DeviceClock {
 public:
  static DateTime UtcNow();
  static TimeSpan LocalOffset();
  static DateTime LocalNow() { return UtcNow() + LocalOffset(); }

  static void SetSource(std::function<DateTime()> utcNow, TimeSpan localOffset);
  static void Reset();
};

}  // namespace engine
