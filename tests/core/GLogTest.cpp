/*
 * Checks which log calls reach the console. A call has to pass two gates: an overall switch, off
 * at the start of these tests, and a category mask that is read from the preferences when the
 * logger is first used. That makes order matter: a stored mask must be set before the first logger
 * call, and the switch turned on before output is expected. The debug and preference facades are
 * checked through the same console and store.
 */
#include <gtest/gtest.h>

#include "core/Debug.h"
#include "core/GLog.h"
#include "core/GUtil_Prefs.h"
#include "support/EngineTest.h"

using engine::LogLevel;

class GLogTest : public testsupport::EngineTest {};

TEST_F(GLogTest, AFreshInstallStoresTheDefaultMaskWithTaskAdded) {
  GLog::Log("first use");
  // 543 is 31 + 512: the five low categories plus Task. The fallback -1 would show that nothing
  // had been stored.
  EXPECT_EQ(GUtil_Prefs::GetInt("AcitveLogType", -1), 543);
}

TEST_F(GLogTest, AStoredZeroMaskBecomesTaskOnly) {
  // Must come before the first Get, which reads the mask. A stored zero differs from a missing
  // value: it does not bring back the default 31, it only gains Task, so 0 | 512 = 512.
  GUtil_Prefs::SetInt("AcitveLogType", 0);
  EXPECT_EQ(GLog::Get()->GetMask(), eGLog::Task);
  EXPECT_EQ(GUtil_Prefs::GetInt("AcitveLogType", -1), 512);
}

TEST_F(GLogTest, WithTheSwitchOffNothingIsWrittenWhateverTheMask) {
  // Every category is on here, so the silence below can come only from the switch.
  GLog::Get()->AddType(eGLog::Max);
  GLog::LogWarning("w {0}", 1);
  GLog::LogError("e");
  GLog::LogTask("t");
  Debug::Log("d");
  EXPECT_TRUE(m_console->lines().empty());
  EXPECT_FALSE(GLog::Get()->IsEnable());
}

TEST_F(GLogTest, WithTheSwitchOnCategoriesAreFilteredAndLevelsKeptApart) {
  GLog::Get()->SetEnable(true);  // mask 543 after creation
  GLog::LogTask("loaded {0} of {1}", 3, 4);
  // The network category is not among the bits of 543, so this line is dropped and three of the
  // four calls get through.
  GLog::LogNetwork("not enabled");
  GLog::LogWarning("plain {0}", "warning");
  GLog::LogError("bad {0}", 7);
  // Asserted, because the checks below index into the lines.
  ASSERT_EQ(m_console->lines().size(), 3u);
  EXPECT_EQ(m_console->lines()[0].level, LogLevel::Info);
  EXPECT_EQ(m_console->lines()[0].text, "[Task] loaded 3 of 4");
  EXPECT_EQ(m_console->lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(m_console->lines()[1].text, "plain warning");
  EXPECT_EQ(m_console->lines()[2].level, LogLevel::Error);
  EXPECT_EQ(m_console->lines()[2].text, "bad 7");
  GLog::Get()->RemoveType(eGLog::Warning);
  GLog::LogWarning("gone");
  EXPECT_EQ(m_console->lines().size(), 3u);
}

TEST_F(GLogTest, HasTypeNeedsEveryBitAndTheMaskPrintsByName) {
  GLog* log = GLog::Get();
  // The starting mask already holds Error and Warning. Clearing it first makes the next check fail
  // for want of Warning alone.
  log->RemoveType(eGLog::Max);
  log->AddType(eGLog::Error);
  EXPECT_FALSE(log->HasType(eGLog::Error | eGLog::Warning));
  log->AddType(eGLog::Warning);
  EXPECT_TRUE(log->HasType(eGLog::Error | eGLog::Warning));
  EXPECT_EQ(ToString(eGLog::Error | eGLog::Task), "Error, Task");
  // 543 spelled out: names come in rising bit order, joined by a comma and a space.
  EXPECT_EQ(ToString(static_cast<eGLog>(543)), "Error, Assert, Warning, Log, Exception, Task");
}

TEST_F(GLogTest, TheDebugFacadeWritesMessagesAsTheyAreAndExceptionsAsWarnings) {
  GLog::Get()->SetEnable(true);
  // The unmatched brace would upset a formatter; this text must pass through untouched, with only
  // the category prefix added.
  Debug::Log("braces {0} stay {");
  Debug::LogException(std::runtime_error("it broke"));
  ASSERT_EQ(m_console->lines().size(), 2u);
  EXPECT_EQ(m_console->lines()[0].text, "[Log] braces {0} stay {");
  EXPECT_EQ(m_console->lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(m_console->lines()[1].text, "it broke");
}

TEST_F(GLogTest, ThePreferenceFacadeForwardsAndNamesItsTags) {
  EXPECT_EQ(GUtil_Prefs::GetInt("x", 5), 5);
  GUtil_Prefs::SetInt("x", 0);
  // A stored zero wins over the fallback 5, which is used only when the key is absent.
  EXPECT_EQ(GUtil_Prefs::GetInt("x", 5), 0);
  EXPECT_TRUE(GUtil_Prefs::HasKey("x"));
  EXPECT_EQ(GUtil_Prefs::GetString("never", "dflt"), "dflt");
  EXPECT_EQ(GUtil_Prefs::GetName(GUtil_Prefs::eTag::UserID), "USER_ID");
  EXPECT_EQ(GUtil_Prefs::GetName(GUtil_Prefs::eTag::Attendance_Recevied), "");
  GUtil_Prefs::DeleteAll();
  EXPECT_FALSE(GUtil_Prefs::HasKey("x"));
  EXPECT_EQ(GUtil_Prefs::GetInt("x", 5), 5);
}
