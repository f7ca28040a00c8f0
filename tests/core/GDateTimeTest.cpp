/*
 * Checks a date type that pairs an instant in Unix milliseconds with the clock it is shown in,
 * either UTC or local time. The tests split instants into calendar parts, build them from parts,
 * and parse ISO texts, and mostly compare against the start of 2015 in UTC. Local results depend
 * on the process's time zone, so the fixture pins it for each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/GDateTime.h"

namespace {

class GDateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sign in a POSIX TZ text is reversed: KST-9 means nine hours ahead of UTC. tzset must
    // follow for the C library to pick up the change.
    setenv("TZ", "KST-9", 1);
    tzset();
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }
};

TEST_F(GDateTimeTest, SplitsAnInstantInItsOwnClock) {
  GDateTime utc = GDateTime::FromUnixMs(1420070400123);
  EXPECT_EQ(utc.Year(), 2015);
  EXPECT_EQ(utc.Month(), 1);
  EXPECT_EQ(utc.Day(), 1);
  EXPECT_EQ(utc.Hour(), 0);
  EXPECT_EQ(utc.Millisecond(), 123);
  EXPECT_EQ(utc.DayOfWeek(), 4);  // a Thursday
  GDateTime local = utc.ToLocalTime();
  // Equality compares the instant, not the clock: 09:00 at +09:00 equals 00:00 UTC.
  EXPECT_EQ(local, utc);
  EXPECT_EQ(local.Hour(), 9);
  EXPECT_EQ(local.UtcOffsetMinutes(), 540);
  EXPECT_EQ(local.ToIsoString(), "2015-01-01T09:00:00.123+09:00");
  EXPECT_EQ(utc.ToIsoString(), "2015-01-01T00:00:00.123Z");
  EXPECT_EQ(GDateTime().Year(), 1);
  EXPECT_EQ(GDateTime::MaxValue().Year(), 9999);
  // One millisecond before the epoch is 1969-12-31T23:59:59.999, so negative values must round
  // down to the earlier second and day, not toward zero.
  EXPECT_EQ(GDateTime::FromUnixMs(-1).Year(), 1969);
}

TEST_F(GDateTimeTest, BuildsFromPartsInUtcOrLocalTime) {
  EXPECT_EQ(GDateTime::FromParts(2015, 1, 1)->UnixMs(), 1420070400000);
  EXPECT_EQ(GDateTime::FromParts(2015, 1, 1, 9, 0, 0, 0, GDateTime::Kind::Local)->UnixMs(), 1420070400000);
  EXPECT_EQ(GDateTime::FromParts(2016, 2, 29)->Day(), 29);
  // Parts that name no real day give an empty result instead of rolling over: 2015 has no 29
  // February, while 2016 above does.
  EXPECT_FALSE(GDateTime::FromParts(2015, 2, 29));
  EXPECT_FALSE(GDateTime::FromParts(2015, 13, 1));
  EXPECT_FALSE(GDateTime::FromParts(0, 1, 1));
}

TEST_F(GDateTimeTest, ParsesIsoTexts) {
  struct Case {
    const char* text;
    int64_t ms;
    bool local;
  };
  // A text ending in Z gives a UTC value; one with an offset or no zone gives a local one. The
  // offset is taken off to get the instant: 19:00 at -05:00 is midnight UTC. Fractions are cut to
  // milliseconds, so .1234567 becomes 123 and .5 becomes 500.
  const Case ok[] = {
      {"2015-01-01T00:00:00Z", 1420070400000, false},
      {"2015-01-01T09:00:00+09:00", 1420070400000, true},
      {"2015-01-01T09:00:00+0900", 1420070400000, true},
      {"2014-12-31T19:00:00-05:00", 1420070400000, true},
      {"2015-01-01T09:00:00", 1420070400000, true},  // no zone: the device's wall clock
      {"2015-01-01 00:00:00.5Z", 1420070400500, false},
      {"2015-01-01T00:00:00.1234567Z", 1420070400123, false},
      {"2015-01-01T00:00Z", 1420070400000, false},
  };
  for (const Case& c : ok) {
    auto t = GDateTime::ParseIso(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->UnixMs(), c.ms) << c.text;
    EXPECT_EQ(t->IsLocal(), c.local) << c.text;
  }
  for (const char* bad : {"", "2015-01-01", "2015-02-30T00:00:00Z", "2015-01-01T25:00:00Z", "2015-01-01T00:00:00Zx",
                          "2015-01-01T00:00:00+9", "x015-01-01T00:00:00Z"})
    EXPECT_FALSE(GDateTime::ParseIso(bad)) << bad;
}

}  // namespace
