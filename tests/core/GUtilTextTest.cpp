#include <gtest/gtest.h>

#include <climits>

#include "account/DPLocale.h"
#include "core/GTimeScheduler.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "support/MasterData.h"
#include "core/codec/GDateTime.h"

using engine::DateTime;
using engine::TimeSpan;

class GUtilTextTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql"}, testsupport::ReadFixture("core/time_texts.sql"));
    engine::DeviceClock::SetSource([] { return DateTime(2024, 5, 17, 1, 0, 0); }, TimeSpan(9, 0, 0));
    GTimeScheduler::Get()->Initialize(kNow);
  }
  void TearDown() override {
    engine::DeviceClock::Reset();
    MasterDataTest::TearDown();
  }
  static inline const DateTime kNow{2024, 5, 17, 10, 0, 0};
};

TEST_F(GUtilTextTest, NumbersColoursAndSizes) {
  struct Case {
    std::string actual, expected;
  };
  const Case cases[] = {
      {GUtil::ConvertIntAddToComma(0), "0"},
      {GUtil::ConvertIntAddToComma(999), "999"},
      {GUtil::ConvertIntAddToComma(-1000), "-1,000"},
      {GUtil::ConvertIntAddToComma(1234567), "1,234,567"},
      {GUtil::ConvertIntAddToComma(INT_MIN), "-2,147,483,648"},
      {GUtil::SetStringColor("FF0000", "abc"), "[FF0000]abc[-]"},
      {GUtil::SetStringColor("00FF00", "{0} 전설"), "[00FF00]{0} 전설[-]"},
      {GUtil::ColorToHex(engine::Color32(255, 128, 0, 7)), "FF8000"},
      {GUtil::ColorToHex(engine::Color32(0, 10, 171, 255)), "000AAB"},
      {GUtil::ByteCalculation(0), "0 bytes"},
      {GUtil::ByteCalculation(-5), "0 bytes"},
      {GUtil::ByteCalculation(1), "1.00 bytes"},
      {GUtil::ByteCalculation(1023), "1,023.00 bytes"},
      {GUtil::ByteCalculation(1536), "1.50 KB"},
      {GUtil::ByteCalculation(3145728), "3.00 MB"},
      {GUtil::ByteCalculation(5368709120), "5.00 GB"},
      {GUtil::ByteCalculation(2000LL << 50), "2,000.00 PB"},  // beyond the table: stays in PB
      {GUtil::ByteCalculation(INT64_MAX), "8,192.00 PB"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);

  std::string m, s;
  GUtil::ConvertTimeMinuteSecond(125.7, m, s);
  EXPECT_EQ(m + ":" + s, "02:05");
  GUtil::ConvertTimeMinuteSecond(6000, m, s);
  EXPECT_EQ(m + ":" + s, "100:00");
  GUtil::ConvertTimeMinuteSecond(0.4, m, s);
  EXPECT_EQ(m + ":" + s, "00:00");
}

TEST_F(GUtilTextTest, HexCodesBecomeColoursAndBadCodesWhite) {
  EnableLog();
  EXPECT_EQ(GUtil::HexToColor("00FF00"), engine::Color::green());
  EXPECT_EQ(GUtil::HexToColor("00ff0080"), engine::Color::green());  // alpha stays 1
  EXPECT_EQ(GUtil::HexToColor("FF8000"), engine::Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(GUtil::HexToColor("12345"), engine::Color::white());
  EXPECT_EQ(GUtil::HexToColor(""), engine::Color::white());
  EXPECT_TRUE(m_console->lines().empty());
  EXPECT_EQ(GUtil::HexToColor("GG0000"), engine::Color::white());
  EXPECT_EQ(GUtil::HexToColor("#FF000"), engine::Color::white());
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(m_console->Contains("HexToColor: not a colour code. GG0000"));
}

TEST_F(GUtilTextTest, RemainingAndElapsedTimesInKoreanAndEnglish) {
  struct Remain {
    TimeSpan left;
    const char *kor, *kor2Side, *eng, *eng2Side;
  };
  const Remain remains[] = {
      {TimeSpan(2, 0, 5, 0), "2일 5분", "2일 0시간 ", "2d 5m", "2d 0h "},
      {TimeSpan(2, 5, 30, 0), "2일 5시간 30분", "2일 5시간 ", "2d 5h 30m", "2d 5h "},
      {TimeSpan(1, 0, 0, 0), "1일 0분", "1일 0시간 ", "1d 0m", "1d 0h "},
      {TimeSpan(0, 3, 0, 0), "3시간 0분", "3시간 0분", "3h 0m", "3h 0m"},
      {TimeSpan(0, 0, 45, 0), "45분", "0시간 45분", "45m", "0h 45m"},
      {TimeSpan(0, 0, 0, 40), "0분", "0시간 0분", "0m", "0h 0m"},
      {-TimeSpan(0, 1, 30, 0), "1시간 30분", "1시간 30분", "1h 30m", "1h 30m"},  // passed: shown by its distance
  };
  struct Since {
    TimeSpan ago;
    const char *kor, *eng;
  };
  const Since sinces[] = {
      {TimeSpan(3, 4, 0, 0), "3일 전", "3 days ago"},
      {TimeSpan(0, 2, 10, 0), "2시간 전", "2 hours ago"},
      {TimeSpan(0, 0, 0, 59), "0분 전", "0 min ago"},
      {-TimeSpan(0, 0, 0, 30), "0분 전", "0 min ago"},  // a logout in the future within the minute
      {-TimeSpan(0, 0, 5, 0), "", ""},
  };
  const double nowSeconds = (kNow - DateTime(1970, 1, 1)).TotalSeconds();
  for (bool korean : {true, false}) {
    SCOPED_TRACE(korean ? "Korean" : "English");
    GLocalizeMgr::Get()->ChangeLanguage(korean ? DPLocale::KO_KR : DPLocale::EN_US);
    for (const Remain& r : remains) {
      EXPECT_EQ(GUtil::ConvertRemainTimeByExpireTime(kNow + r.left), korean ? r.kor : r.eng);
      EXPECT_EQ(GUtil::ConvertRemainTime2SideByExpireTime(kNow + r.left), korean ? r.kor2Side : r.eng2Side);
    }
    for (const Since& s : sinces) {
      auto logout = static_cast<uint32_t>(nowSeconds - s.ago.TotalSeconds());
      EXPECT_EQ(GUtil::ConvertLastLoginTime(logout), korean ? s.kor : s.eng);
    }
  }
}

TEST_F(GUtilTextTest, ServerDatesCountByTheirWallClock) {
  // A local-kind date read from a message: 10:00 + 2 h 15 min on the device's wall clock.
  GDateTime expire = GDateTime::FromDateTime(DateTime(2024, 5, 17, 12, 15, 0), GDateTime::Kind::Local);
  EXPECT_EQ(GUtil::ConvertRemainTimeByExpireTime(expire), "2시간 15분");
  EXPECT_EQ(GUtil::ConvertRemainTime2SideByExpireTime(expire), "2시간 15분");
  // The same instant as a UTC value shows the UTC wall clock, 9 hours earlier: passed by 6 h 45 min.
  EXPECT_EQ(GUtil::ConvertRemainTimeByExpireTime(expire.ToUniversalTime()), "6시간 45분");
}
