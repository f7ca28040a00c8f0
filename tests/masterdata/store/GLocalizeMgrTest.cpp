/*
 * Checks how interface and content texts are found in the table of the current language, formatted
 * with arguments and switched to another language. An interface id goes through a row of its own
 * that holds a text key, and the key then selects the text; a content key selects its text
 * directly. Lookups that fail return an empty string and log a warning, so most tests compare the
 * whole ordered list of warnings. Changing the language loads the new tables before the listeners
 * are told.
 */
#include "masterdata/store/GLocalizeMgr.h"

#include <gmock/gmock.h>

#include "TestTables.h"
#include "account/DPLocale.h"
#include "masterdata/store/DBC_Type_UIGameString.h"
#include "masterdata/store/DesignTableLoader.h"
#include "support/MasterData.h"

namespace {

using T = Type_UIGameString;

class GLocalizeMgrTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
  }
  // Kept out of SetUp because the test of empty ids needs to run without a database.
  void Install() { InstallMasterData({"masterdata/lang.sql", "masterdata/store_cases.sql"}); }
  GLocalizeMgr& L() { return *GLocalizeMgr::Get(); }
  // Returns the warnings in the order they were logged, so ElementsAre also catches extra, missing
  // or swapped ones.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& l : m_console->lines())
      if (l.level == engine::LogLevel::Warning) out.push_back(l.text);
    return out;
  }
};

TEST_F(GLocalizeMgrTest, NoTextIdAndKeyZeroGiveNothingWithoutALookup) {
  // No database is installed: any lookup would log its failure.
  EXPECT_EQ(L().FindByUIString(T::None), "");
  EXPECT_EQ(L().FindByContent(0), "");
  EXPECT_TRUE(m_console->lines().empty());
  // Not even the loader has been created, so neither call got as far as a table.
  EXPECT_FALSE(DesignTableLoader::IsSafe());
}

TEST_F(GLocalizeMgrTest, KoreanServesOnlyKoKrAndEnglishEveryOtherLocale) {
  Install();
  EXPECT_EQ(L().GetCurrentLang(), DPLocale::KO_KR);
  EXPECT_EQ(L().FindByUIString(T::Possession), "보유");
  EXPECT_EQ(L().FindByContent(5001), "전사");
  // These locales share the English texts, yet GetCurrentLang must report the locale that was set
  // and not English.
  for (DPLocale locale : {DPLocale::EN_US, DPLocale::ZH_HK, DPLocale::DE_DE, DPLocale::TR_TR, DPLocale::VI_VN,
                          DPLocale::JA_JP, DPLocale::ETC}) {
    EXPECT_TRUE(L().ChangeLanguage(locale));
    EXPECT_EQ(L().GetCurrentLang(), locale);
    EXPECT_EQ(L().FindByUIString(T::Possession), "Possession") << ToString(locale);
    EXPECT_EQ(L().FindByContent(5001), "Warrior") << ToString(locale);
  }
  L().ChangeLanguage(DPLocale::KO_KR);
  EXPECT_EQ(L().FindByUIString(T::Possession), "보유");
  // Computed texts of rows follow the language.
  EXPECT_EQ(DBC_Test_Sample::GetById(30)->Name(), "전사");
  EXPECT_EQ(DBC_Type_UIGameString::GetById(T::Possession)->Name(), "보유");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(GLocalizeMgrTest, AMissingTextDoesNotFallBackToTheOtherLanguage) {
  Install();
  EXPECT_EQ(L().FindByContent(5003), "");  // English only
  EXPECT_EQ(L().FindByUIString(T::EquipUseHeroLevel), "레벨 {0:D2}");
  L().ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(L().FindByContent(5002), "");  // Korean only
  EXPECT_EQ(L().FindByUIString(T::EquipUseHeroLevel), "");
  // The two interface lookups differ: in Korean the text exists and logs nothing, in English the
  // warning names the row and its key 102.
  EXPECT_THAT(Warnings(), ::testing::ElementsAre("DBC_Lang_ContentString_Kor Find Fail. [5003]",
                                                 "DBC_Lang_ContentString_Eng Find Fail. [5002]",
                                                 "DBC_Lang_UIString_Eng Find Fail. [EquipUseHeroLevel 102]"));
}

TEST_F(GLocalizeMgrTest, AnIdWithoutARowIsNamedInTheWarningAndMissesAreRemembered) {
  Install();
  // The warning shows the enumerator's name where there is one, here Max, and the bare number for
  // a value such as 4242.
  EXPECT_EQ(L().FindByUIString(T::Max), "");
  EXPECT_EQ(L().FindByUIString(static_cast<T>(4242)), "");
  EXPECT_EQ(L().FindByUIString(static_cast<T>(9)), "");  // a row whose key has no text
  EXPECT_EQ(L().FindByContent(123), "");

  // Added to the file now, the texts stay missing: each key was asked once.
  ChangeWrittenDatabase(
      "INSERT INTO \"Type_UIGameString\" VALUES (4242, 'Late', '', 100, '', '', 0);"
      "INSERT INTO \"Lang_ContentString_Kor\" VALUES (123, '늦음');"
      "INSERT INTO \"Lang_UIString_Kor\" VALUES (999, '늦음');");
  EXPECT_EQ(L().FindByUIString(static_cast<T>(4242)), "");
  EXPECT_EQ(L().FindByUIString(static_cast<T>(9)), "");
  EXPECT_EQ(L().FindByContent(123), "");
  // Seven warnings from seven failed lookups: a remembered miss saves the read but is still
  // reported each time.
  EXPECT_THAT(Warnings(), ::testing::ElementsAre(
                              "DBC_Type_UIGameString Find Fail. [Max]", "DBC_Type_UIGameString Find Fail. [4242]",
                              "DBC_Lang_UIString_Kor Find Fail. [Finish 999]", "DBC_Lang_ContentString_Kor Find Fail. [123]",
                              "DBC_Type_UIGameString Find Fail. [4242]", "DBC_Lang_UIString_Kor Find Fail. [Finish 999]",
                              "DBC_Lang_ContentString_Kor Find Fail. [123]"));
}

TEST_F(GLocalizeMgrTest, FormatByUIStringFillsTheTextOrLeavesItAsStoredWithoutArguments) {
  Install();
  // Without arguments the text is not formatted at all, so {0} and the doubled braces stay. With
  // the argument 7 the placeholder is filled and {{ becomes a single brace.
  EXPECT_EQ(L().FormatByUIString(T::TempleLv), "{0} {{강화}}");
  EXPECT_EQ(L().FormatByUIString(T::TempleLv, 7), "7 {강화}");
  EXPECT_EQ(L().FormatByUIString(T::UseHeroLevel, 1234567), "1,234,567 골드");
  EXPECT_EQ(L().FormatByUIString(T::EquipUseHeroLevel, 5), "레벨 05");
  // A ready-made list of arguments must give the same kind of result as arguments passed directly.
  std::vector<GFormatArg> args{12000};
  EXPECT_EQ(L().FormatByUIString(T::UseHeroLevel, args), "12,000 골드");
  L().ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(L().FormatByUIString(T::UseHeroLevel, 1000), "1,000 Gold");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(GLocalizeMgrTest, AFormatThatDoesNotFitItsArgumentsFailsDetectably) {
  Install();
  // A failed format gives an empty string here, whereas GGameStringTagFormat gives the format
  // back.
  EXPECT_EQ(L().FormatByUIString(T::Plus, 1), "");
  std::string expected = "Type_UIGameString FormatException [Plus]. ";
  expected += GFormat::kBadIndex;
  expected += " ";
  EXPECT_THAT(Warnings(), ::testing::ElementsAre(expected));
}

TEST_F(GLocalizeMgrTest, FormatByUIStringOfAMissingTextWarnsTwice) {
  Install();
  EXPECT_EQ(L().FormatByUIString(T::None, 1), "");
  EXPECT_EQ(L().FormatByUIString(static_cast<T>(4242), 1), "");
  // None is looked up quietly, so only the formatter warns. For 4242 the lookup warns first and
  // the formatter second, which makes three lines.
  EXPECT_THAT(Warnings(),
              ::testing::ElementsAre("Type_UIGameString[None] Find Fail.", "DBC_Type_UIGameString Find Fail. [4242]",
                                     "Type_UIGameString[4242] Find Fail."));
}

TEST_F(GLocalizeMgrTest, ChangeLanguageLoadsBothTablesWholeAndThenTellsWindowsAndObjects) {
  Install();
  std::vector<std::string> calls;
  // Objects are registered before windows on purpose: the expected order of calls is windows
  // first, so it comes from ChangeLanguage and not from registration. Both handlers look up a text
  // and must already get the English one.
  L().m_OnChangeLanguageObjects += [&] { calls.push_back("objects " + L().FindByContent(5001)); };
  L().m_OnChangeLanguageWindows += [&] { calls.push_back("windows " + L().FindByUIString(T::Possession)); };
  EXPECT_TRUE(L().ChangeLanguage(DPLocale::EN_US));
  EXPECT_THAT(calls, ::testing::ElementsAre("windows Possession", "objects Warrior"));

  // Loaded whole: rows deleted from the file afterwards are still served.
  ChangeWrittenDatabase("DELETE FROM \"Lang_ContentString_Eng\"; DELETE FROM \"Lang_UIString_Eng\";");
  // Neither 5003 nor the basic sort text was asked for before the rows were deleted, so only a
  // full load during the change can supply them.
  EXPECT_EQ(L().FindByContent(5003), "Frost Bow");
  EXPECT_EQ(L().FindByUIString(T::Sort_BTN_SortBasic), "Basic");
}

}  // namespace
