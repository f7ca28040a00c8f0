#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "core/codec/GDateTime.h"

namespace {

class GDateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DeviceClock::SetSource([] { return engine::DateTime(2015, 1, 1); }, engine::TimeSpan(9, 0, 0));
  }
  void TearDown() override { engine::DeviceClock::Reset(); }
};

TEST_F(GDateTimeTest, ShowsAnInstantOnTheClockOfItsKind) {
  GDateTime utc = GDateTime::FromUnixMs(1420070400123);
  EXPECT_EQ(engine::ToString(utc.ToDateTime()), "2015-01-01 00:00:00.123");
  GDateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, utc);
  EXPECT_EQ(engine::ToString(local.ToDateTime()), "2015-01-01 09:00:00.123");
  EXPECT_EQ(local.UtcOffsetMinutes(), 540);
  EXPECT_EQ(local.ToIsoString(), "2015-01-01T09:00:00.123+09:00");
  EXPECT_EQ(utc.ToIsoString(), "2015-01-01T00:00:00.123Z");
  EXPECT_EQ(GDateTime::FromDateTime(engine::DateTime(2015, 1, 1, 9), GDateTime::Kind::Local).UnixMs(), 1420070400000);
  EXPECT_EQ(GDateTime::UtcNow().UnixMs(), 1420070400000);
  EXPECT_TRUE(GDateTime::Now().IsLocal());
  EXPECT_EQ(GDateTime().ToDateTime().Ticks(), 0);
  EXPECT_EQ(GDateTime::FromUnixMs(-1).ToDateTime().Year(), 1969);
  EXPECT_EQ(GDateTime::FromUnixMs(INT64_MAX).UnixMs(), GDateTime::kMaxUnixMs);
}

TEST_F(GDateTimeTest, ParsesIsoTexts) {
  struct Case {
    const char* text;
    int64_t ms;
    bool local;
  };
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
                          "2015-01-01T00:00:00+9", "x015-01-01T00:00:00Z", "0000-01-01T00:00:00Z"})
    EXPECT_FALSE(GDateTime::ParseIso(bad)) << bad;
}

}  // namespace
