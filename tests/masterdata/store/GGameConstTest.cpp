// The texts of master-data numbers and the tag formatter of interface strings.

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "masterdata/store/GGameConst.h"
#include "masterdata/store/GGameStringTagFormat.h"

namespace {

// Builds on the plain engine fixture because nothing here reads a database. The log is enabled for
// the warnings that the failure test looks for.
class GameConstTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
  }
};

TEST_F(GameConstTest, NumbersPercentsAndTimesFormatAsTheGameShowsThem) {
  // The functions expect different scales. Gold is capped by its second argument, so 1500000
  // becomes 999,999. Item percents divide by 10000 (125000 gives 12.50%), whereas spell percents
  // are printed unscaled. Times are milliseconds: 3725000 is 1 h 2 min 5 s, and the minute and
  // second functions return just their own part, 2 and 5. The value 1.25 is exact in binary and
  // gives 1.3, so halves round away from zero and not to even.
  const std::pair<std::string, std::string> cases[] = {
      {GGameConst::TostringByGold(1500000, 999999), "999,999"},
      {GGameConst::TostringByGold(1234567), "1,234,567"},
      {GGameConst::TostringByGold(0), "0"},
      {GGameConst::TostringByDistance(12.34f), "12.3m"},
      {GGameConst::TostringByPercnet(0.1234f), "12.34%"},
      {GGameConst::TostringByIntegerPercnet(15), "15%"},
      {GGameConst::TostringByItemPercent(125000), "12.50%"},
      {GGameConst::TostringByItemPercent(5000), ".50%"},  // no digit before the point
      {GGameConst::TostringBySpellPercent(1550), "1550.00%"},
      {GGameConst::TostringBySpellPercent(25.0f), "25.00%"},
      {GGameConst::TostringBySpellPercentFloat0(150.0f), "1.5"},
      {GGameConst::TostringByTime(2500), "2.5"},
      {GGameConst::TostringByTime(500), ".5"},
      {GGameConst::TostringByTime(2500.0f), "2.5"},
      {GGameConst::TostringByTimeHour(7200000), "2"},
      {GGameConst::TostringByTimeMinute(3725000), "2"},
      {GGameConst::TostringByTimeSecond(3725000), "5"},
      {GGameConst::TostringByFloat1(1.25f), "1.3"},
      {GGameConst::TostringByFloat2(1.0f), "1.00"},
      {GGameConst::ToTimebySecond(0), "0:00"},
      {GGameConst::ToTimebySecond(65), "01: 05"},
      {GGameConst::ToTimebySecond(3725), "02: 05"},  // the hour is dropped
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_EQ(GGameConst::ConvertTime(0), 0.0f);
  EXPECT_EQ(GGameConst::ConvertTime(1500), 1.5f);
  EXPECT_EQ(GGameConst::ConvertTimeHour(0), 0);
  // 90000000 ms divided by 3600000 ms per hour is 25.
  EXPECT_EQ(GGameConst::ConvertTimeHour(90000000), 25);  // not wrapped at a day
  // A full item percent is 1000000, a full spell percent 100, so both inputs come out as one half.
  EXPECT_FLOAT_EQ(GGameConst::ConvertItemPercent(500000), 0.5f);
  EXPECT_FLOAT_EQ(GGameConst::ConvertSpellPercent(50), 0.5f);
}

TEST_F(GameConstTest, TheTagFormatterConvertsRawValuesByTag) {
  struct Case {
    const char* format;
    GFormatArg arg;
    const char* text;
  };
  // Tags ignore case and may carry one number format after a second colon: 65000 ms is 1 min 5 s,
  // so MINUTE:D2 gives 01 and second:D3 gives 005. The width in {0,4:hour} pads the finished text
  // on the left.
  const Case cases[] = {
      {"{0:float1}", GFormatArg(1.25f), "1.3"},
      {"{0:FLOAT2}", GFormatArg(1.0f), "1.00"},
      {"{0:percent}", GFormatArg(0.5f), "50.00%"},
      {"{0:meter}", GFormatArg(3.0f), "3.0m"},
      {"{0:hour:D2}", GFormatArg(7200000), "02"},
      {"{0:hour}", GFormatArg(7200000), "2"},
      {"{0:MINUTE:D2}", GFormatArg(65000), "01"},
      {"{0:second:D3}", GFormatArg(65000), "005"},
      {"{0:second:D2:x}", GFormatArg(65000), "5"},  // three parts: printed plainly
      {"{0:D2}", GFormatArg(5), "D2"},             // not a tag: printed as it stands
      {"{0}", GFormatArg(5), "5"},
      {"[{0,4:hour}]", GFormatArg(7200000), "[   2]"},
      {"{0:hour}", GFormatArg(nullptr), "Format arg is null."},
  };
  for (const Case& c : cases) {
    const GFormatArg args[] = {c.arg};
    EXPECT_EQ(GGameStringTagFormat::Format(c.format, args), c.text) << c.format;
  }
}

TEST_F(GameConstTest, AFailureGivesTheFormatBackWithAWarning) {
  // One format for each way to fail: a tag that does not take the argument's type, an index past
  // the single argument, and a brace left open.
  const char* failures[] = {"{0:float1}", "{1}", "{0"};
  for (const char* format : failures) {
    // Without this, a warning from an earlier format would stay in the log.
    m_console->Clear();
    const GFormatArg args[] = {GFormatArg(5)};  // an integer: no float tag takes it
    EXPECT_EQ(GGameStringTagFormat::Format(format, args), format);
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, std::string(format) + " - ")) << format;
  }
}

}  // namespace
