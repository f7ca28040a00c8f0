// The word filter: masking with each list (exact, contiguous, longest path
// only, in UTF-16 units), the name length and letter-set checks, and what the
// lists keep across a change of language.

#include "player/social/GWordFilter.h"

#include <gtest/gtest.h>

#include <string>

#include "masterdata/store/GLocalizeMgr.h"
#include "support/MasterData.h"

namespace {

using eType = GWordFilter::eType;

class GWordFilterTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    // Chat words: AB and ABCD share a path; EFG and FH begin inside each
    // other; Q is one character; 바보 is listed twice; 😀 is two units.
    InstallMasterData({"masterdata/lang.sql", "masterdata/guild_mission_holystone.sql"}, R"(
      DELETE FROM "Banned_ChatWord";
      INSERT INTO "Banned_ChatWord" VALUES (1, 'XY'), (2, 'Q'), (3, 'AB'), (4, 'ABCD'), (5, 'EFG'), (6, 'FH'),
        (7, '바보'), (8, '멍청이'), (9, '바보'), (10, '😀'), (11, '나쁜x'), (12, '');
      DELETE FROM "Banned_IDWord";
      INSERT INTO "Banned_IDWord" VALUES (1, '운영자'), (2, 'GM'), (3, '*GM');)");
  }
  static GWordFilter& Filter() { return *GWordFilter::Get(); }
};

TEST_F(GWordFilterTest, MasksExactlyTheLongestPathFromEachPosition) {
  struct Case {
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {"aXYb", "a**b"},
      {"aXy", "aXy"},                    // letter case counts
      {"X Y", "X Y"},                    // nothing is skipped
      {"XYXY", "****"},
      {"XXY", "X**"},                    // the path X ends at the second X; XY follows
      {"Q", "*"},
      {"abQ", "ab*"},                    // a one-character word at the end
      {"QQ", "**"},
      {"ABx", "**x"},
      {"ABCx", "ABCx"},                  // the tested path ABC is no word, AB inside it is not tried
      {"ABCD", "****"},
      {"ABCDAB", "******"},
      {"EFH", "EFH"},                    // the path EF is tested; FH begins inside it
      {"EFGFH", "*****"},
      {"너 바보야", "너 **야"},
      {"바보바보", "****"},
      {"바 보", "바 보"},
      {"멍청이XY바보", "*******"},
      {"멍청", "멍청"},
      {"나쁜x", "***"},                  // Hangul and Latin in one word
      {"나쁜X", "나쁜X"},
      {"a😀b", "a**b"},                  // two units, two stars
      {"\xFF바보\xC3", "\xFF**\xC3"},    // broken bytes come back as they were
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Filter().Filter(c.text, eType::Bad), c.masked);
    EXPECT_EQ(Filter().IsBadChat(c.text), std::string(c.text) == c.masked);
  }
}

TEST_F(GWordFilterTest, EachKindUsesItsListAndBothRunInTurn) {
  EXPECT_EQ(Filter().Filter("바보운영자", eType::Bad), "**운영자");
  EXPECT_EQ(Filter().Filter("바보운영자", eType::ID), "바보***");
  EXPECT_EQ(Filter().Filter("바보운영자", eType::Bad | eType::ID), "*****");
  // The second pass reads what the first masked: Q became "*", and *GM is a name word.
  EXPECT_EQ(Filter().Filter("QGM", eType::Bad | eType::ID), "***");
  EXPECT_EQ(Filter().Filter("바보", eType::Except), "바보");
  EXPECT_EQ(Filter().Filter("바보", eType::Similar), "바보");
  EXPECT_TRUE(Filter().IsBadId("바보"));
  EXPECT_FALSE(Filter().IsBadId("GM"));
  EXPECT_EQ(Filter().GetLastWord(), "**");

  EXPECT_FALSE(Filter().IsExceptText("운영자", eType::ID));
  EXPECT_FALSE(Filter().IsExceptText("바보", eType::Bad));
  m_console->Clear();
  EXPECT_TRUE(Filter().IsExceptText("바보", eType::Except));
  EXPECT_TRUE(Filter().IsExceptText("바보", eType::Bad | eType::ID));
  EXPECT_EQ(m_console->Count(engine::LogLevel::Info), 2u);
  EXPECT_TRUE(m_console->Contains("This word Filter Type not supported"));
}

TEST_F(GWordFilterTest, RepeatedWordsWarnOnceEachAndCountOnce) {
  Filter();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Same Context in DBC_Banned_ChatWord Table. Id : 9"));
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(Filter().ChatList().WordCount(), 10u);  // the empty word is ignored
  EXPECT_EQ(Filter().IdList().WordCount(), 3u);
}

TEST_F(GWordFilterTest, NamesAreCountedInUtf16UnitsAndCheckedAgainstTheLanguagesLetters) {
  struct Length {
    const char* text;
    bool fits;  // 2 to 8 units
  };
  const Length lengths[] = {{"a", false},       {"ab", true},          {"가나다라마바사아", true},
                            {"가나다라마바사아자", false}, {"😀", true},  {"😀😀😀😀", true},
                            {"😀😀😀😀a", false}};
  for (const Length& c : lengths) EXPECT_EQ(GWordFilter::IsAvaliableLength(c.text, 2, 8), c.fits) << c.text;

  struct Letters {
    const char* text;
    bool korean;
    bool other;
  };
  const Letters letters[] = {
      {"", true, true},       {"Kim99", true, true},  {"가나", true, false}, {"ㄱㄴ", false, false},
      {"가 나", false, false}, {"가!", false, false},  {"😀", false, false}, {"\xFF", false, false},
  };
  for (const Letters& c : letters) EXPECT_EQ(Filter().IsAvailabletText(c.text), c.korean) << c.text;
  EXPECT_TRUE(GWordFilter::HasFlags(Filter().GetFlags(), eType::Korean));

  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::JA_JP);
  for (const Letters& c : letters) EXPECT_EQ(Filter().IsAvailabletText(c.text), c.other) << c.text;
  EXPECT_EQ(Filter().GetFlags(), eType::English | eType::Numbelic | eType::Japanese);

  // The input check keeps the flags it finds.
  Filter().ChangeFlag(eType::Korean);
  EXPECT_TRUE(Filter().IsAvailabletInputText("가나"));
  Filter().ChangeFlag(eType::Korean);
  EXPECT_FALSE(Filter().IsAvailabletInputText("가나"));
}

TEST_F(GWordFilterTest, AChangeOfLanguageKeepsBothLists) {
  Filter().OnChangeLanguage(DPLocale::EN_US);
  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(Filter().Filter("바보 GM", eType::Bad | eType::ID), "** **");
  EXPECT_FALSE(GWordFilter::HasFlags(Filter().GetFlags(), eType::Korean));
}

}  // namespace
