/*
 * Checks date and time span arithmetic against known calendar values, then swaps the clock behind
 * Now and UtcNow for a fixed one and puts it back.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeTest, CalendarFieldsArithmeticAndTextAgreeWithTheCalendar) {
  DateTime epoch(1970, 1, 1);
  EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  DateTime leap(2024, 2, 29, 23, 59, 59, 250);
  EXPECT_EQ(leap.Year(), 2024);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.DayOfWeek(), engine::DayOfWeek::Thursday);
  // January's 31 days plus 29 make 60. One second later the month turns over while the 250
  // milliseconds stay.
  EXPECT_EQ(leap.DayOfYear(), 60);
  EXPECT_EQ(ToString(leap), "2024-02-29 23:59:59.250");
  EXPECT_EQ(ToString(leap.AddSeconds(1)), "2024-03-01 00:00:00.250");
  EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 31), DateTime(2023, 2, 28));  // brought into range
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
  // The leap day counts: 28 February to 2 March 2024 is three days, where 2023 would give two.
  TimeSpan span = DateTime(2024, 3, 2, 1, 2, 3) - DateTime(2024, 2, 28);
  EXPECT_EQ(span.Days(), 3);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(ToString(span), "3.01:02:03");
  EXPECT_EQ(ToString(-TimeSpan(0, 0, 90)), "-00:01:30");
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1.4).TotalMilliseconds(), 1.0);
}

TEST(DateTimeTest, DeviceClockSourceCanBeReplacedAndReset) {
  // The source supplies UTC and the span is the local offset, so 12:00 reads as 21:00 in Now.
  engine::DeviceClock::SetSource([] { return DateTime(2020, 1, 1, 12, 0, 0); }, TimeSpan(9, 0, 0));
  EXPECT_EQ(DateTime::Now(), DateTime(2020, 1, 1, 21, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2020, 1, 1, 12, 0, 0));
  // The source is shared by the whole process, so it is reset here; a year after 2020 shows that
  // the fixed clock is gone.
  engine::DeviceClock::Reset();
  EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

}  // namespace
