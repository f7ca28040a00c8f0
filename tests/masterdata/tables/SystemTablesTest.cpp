// System tables: the error-message lookup, mail forms, hot-time hours and the
// characters the game supplies.

#include <gmock/gmock.h>

#include "account/DPLocale.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_System_ArenaCharacter_Pool.h"
#include "masterdata/tables/DBC_System_ChatMessage.h"
#include "masterdata/tables/DBC_System_GmCharacter.h"
#include "masterdata/tables/DBC_System_HotTime.h"
#include "masterdata/tables/DBC_System_HotTimeBuffPool.h"
#include "masterdata/tables/DBC_System_MailForm.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "support/MasterData.h"

namespace {

using engine::DayOfWeek;
using ::testing::ElementsAre;

using testsupport::RowIds;

class SystemTablesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"});
  }
};

// FindErrorMsg has two different outcomes for a code without a message: the numbered fallback line
// when the row is absent or has no text, and an empty string when the row leads to an interface
// string that is itself without text.
TEST_F(SystemTablesTest, ErrorCodesShowTheirTextOrTheSystemErrorLine) {
  EXPECT_EQ(GUtil::FindErrorMsg(1300), "이미 친구입니다.");
  EXPECT_EQ(GUtil::FindErrorMsg(1550), "System Error. ErrorCode[1550]");  // row without text
  EXPECT_EQ(GUtil::FindErrorMsg(4040), "System Error. ErrorCode[4040]");  // no row
  EXPECT_EQ(GUtil::FindErrorMsg(-7), "System Error. ErrorCode[-7]");
  EXPECT_EQ(GUtil::FindErrorMsg(612), "");  // its interface string has no text
  // The switch comes last because the expectations above are the Korean texts; the same code 1300
  // must then follow the new language.
  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(GUtil::FindErrorMsg(1300), "Already a friend.");
}

TEST_F(SystemTablesTest, ErrorMessagesWithoutADatabaseFallBack) {
  // Replaces the data SetUp installed, so code 1300, which has a message in the test above, must
  // now give the numbered line.
  InstallResourceBytes("");
  EXPECT_EQ(GUtil::FindErrorMsg(1300), "System Error. ErrorCode[1300]");
}

TEST_F(SystemTablesTest, AMailIsDressedByTheFirstRowOfItsKind) {
  const auto* levelUp = DBC_System_MailForm::First([](const auto& r) { return r.MailType == 12; });
  ASSERT_NE(levelUp, nullptr);
  EXPECT_EQ(levelUp->ID, 255);  // a byte key at its top
  // The pointers are compared, so the search by predicate and the search by key must yield the
  // same row object, not two equal copies.
  EXPECT_EQ(DBC_System_MailForm::GetById(255), levelUp);
  EXPECT_EQ(levelUp->Icon, "Mon_Chief");
  EXPECT_EQ(levelUp->SenderName(), "촌장");
  EXPECT_EQ(GFormat::Format(levelUp->Script(), "골드", 100), "골드 100개를 받았습니다");
  // One past the top of a byte: the key must not wrap round to 0 or match another row, it simply
  // finds nothing.
  EXPECT_EQ(DBC_System_MailForm::GetById(256), nullptr);
  EXPECT_EQ(DBC_System_MailForm::First([](const auto& r) { return r.MailType == 11; }), nullptr);

  EXPECT_EQ(DBC_System_ChatMessage::RawCount([](const auto& r) { return r.ChatType == 1; }), 1);
  EXPECT_EQ(DBC_System_ChatMessage::GetById(2)->Script(), "이벤트 진행 중");
}

// A phase is a half-open range of whole hours: with 18 to 20, hours 18 and 19 are active and 20 is
// not. IsHotTime asks the same question for a whole day, so the gap between two phases is not hot.
TEST_F(SystemTablesTest, AHotTimePhaseRunsFromItsStartHourToBeforeItsEndHour) {
  const DBC_System_HotTime* evening = DBC_System_HotTime::FindPhase(DayOfWeek::Sunday, 1);
  ASSERT_NE(evening, nullptr);
  ASSERT_EQ(evening->StartTime, 18);
  ASSERT_EQ(evening->EndTime, 20);
  EXPECT_FALSE(evening->IsActiveHour(17));
  EXPECT_TRUE(evening->IsActiveHour(18));
  EXPECT_TRUE(evening->IsActiveHour(19));  // 19:59 is still hour 19
  EXPECT_FALSE(evening->IsActiveHour(20));

  // Hour 12 lies outside the evening phase, so another Sunday phase has to answer; 15 falls
  // between the two.
  EXPECT_TRUE(DBC_System_HotTime::IsHotTime(DayOfWeek::Sunday, 12));
  EXPECT_FALSE(DBC_System_HotTime::IsHotTime(DayOfWeek::Sunday, 15));
  EXPECT_TRUE(DBC_System_HotTime::IsHotTime(DayOfWeek::Monday, 18));
  EXPECT_FALSE(DBC_System_HotTime::IsHotTime(DayOfWeek::Tuesday, 18));
  EXPECT_TRUE(DBC_System_HotTime::IsHotTime(DayOfWeek::Wednesday, 23));
}

TEST_F(SystemTablesTest, SundayIsTheSeventhDayAndTheEarlierRowIsTheFirstPhase) {
  EXPECT_EQ(DBC_System_HotTime::ToWeekday(DayOfWeek::Sunday), Type_Weekday::Sun);
  EXPECT_EQ(DBC_System_HotTime::ToWeekday(DayOfWeek::Monday), Type_Weekday::Mon);
  EXPECT_EQ(DBC_System_HotTime::ToWeekday(DayOfWeek::Saturday), Type_Weekday::Sat);
  // Rows 3 and 1 are both Sunday's phase 0; row 3 stands first in the table.
  EXPECT_THAT(RowIds(DBC_System_HotTime::SelectDay(DayOfWeek::Sunday)), ElementsAre(3, 1, 2));
  // The phase number is matched against the row and is not a position in the day's list. Rows 3
  // and 1 share phase 0, so the first in table order, 3, is returned, while phase 1 skips both.
  EXPECT_EQ(DBC_System_HotTime::FindPhase(DayOfWeek::Sunday, 0)->ID, 3);
  EXPECT_EQ(DBC_System_HotTime::FindPhase(DayOfWeek::Friday, 0), nullptr);
  const DBC_System_HotTime* monday = DBC_System_HotTime::FindPhase(DayOfWeek::Monday, 0);
  // One sum covers the three effect columns of a phase that has no effect set.
  EXPECT_EQ(monday->HotTimeEffectType + monday->HotTimeEffectType02 + monday->HotTimeEffectType03, 0);
  EXPECT_EQ(DBC_System_HotTime::GetById(1)->Script02(), "기력 절약");
  EXPECT_EQ(DBC_System_HotTime::GetById(255)->HotTimeWeek, 3);
  EXPECT_THAT(RowIds(DBC_System_HotTimeBuffPool::Select()), ElementsAre(1, 255));
  EXPECT_EQ(DBC_System_HotTimeBuffPool::GetById(1)->SpellName(), "축복 버프");
}

TEST_F(SystemTablesTest, GameMasterAndArenaCharactersAreFoundByLevelJobAndKind) {
  // Of two rows with one level and job the earlier wins.
  const auto* mage = DBC_System_GmCharacter::First([](const auto& r) { return r.Level == 10 && r.Job == 2; });
  ASSERT_NE(mage, nullptr);
  EXPECT_EQ(mage->ID, 1);
  EXPECT_EQ(mage->CharacterName(), "마법사 지원군");
  EXPECT_FLOAT_EQ(mage->PhysicAp, 12.5f);
  // Level 10 exists, but only with another job: both conditions have to hold on the same row.
  EXPECT_EQ(DBC_System_GmCharacter::First([](const auto& r) { return r.Level == 10 && r.Job == 1; }), nullptr);
  // Arena names: kind 2 with a name.
  EXPECT_THAT(RowIds(DBC_System_ArenaCharacter_Pool::Select(
                  [](const auto& r) { return r.GmCharacterType == 2 && !r.CharacterName().empty(); })),
              ElementsAre(1));
}

}  // namespace
