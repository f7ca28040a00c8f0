// The attendance record: the per-login-id file, when the two attendance
// windows are due, and the server's day changes.

#include <gtest/gtest.h>

#include "core/GLocalFile.h"
#include "engine/DateTime.h"
#include "net/GConnectStatus.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"

namespace {

using Flags = GUserDataMgr::LoginRecord::Flags;

// Drives the attendance record of GUserDataMgr under a fixed clock, starting as login id user.7 on
// 2016-03-07 at 09:05. InitAttendRecord decides from the file whether the windows are due,
// ShowAttendance queues them as notices, UpdateAttendance takes the server's counts and notices a
// day change, and SaveAttendRecord changes the flags. Results are read back from the file, the
// notice queue, the badge marks and the log. Clock and login id are global, so TearDown resets
// both.
class AttendanceTest : public playertest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    EnableLog();
    GConnectStatus::Current().LoginID = "user.7";
    SetNow(engine::DateTime(2016, 3, 7, 9, 5, 0));
  }
  void TearDown() override {
    engine::DeviceClock::Reset();
    GConnectStatus::Current().LoginID.clear();
    PlayerTest::TearDown();
  }
  // The clock source captures this fixture and reads m_now at each call, so it must not outlive
  // the fixture; TearDown resets it.
  void SetNow(engine::DateTime now) {
    m_now = now;
    engine::DeviceClock::SetSource([this] { return m_now; }, engine::TimeSpan());
  }
  GUserDataMgr& Store() { return *GUserDataMgr::Get(); }
  std::optional<GUserDataMgr::LoginRecord> Record() { return Store().LoadAttendRecord(GConnectStatus::Current().LoginID); }
  // Writes the file directly, past the store, so a test can plant an old date, chosen flags or an
  // unreadable text. ASSERT_TRUE returns from this helper alone: a failed save fails the test but
  // does not stop it.
  void WriteRecord(const std::string& time, Flags flags) {
    GUserDataMgr::LoginRecord r;
    r.Id = GConnectStatus::Current().LoginID;
    r.LoginTimeStr = time;
    r.Flag = flags;
    ASSERT_TRUE(GLocalFile::Save("LoginID_" + GConnectStatus::Current().LoginID, r));
  }
  static std::shared_ptr<NDAttend> Attend(int32_t count, int32_t eventCount) {
    auto a = std::make_shared<NDAttend>();
    a->Count = count;
    a->EventCount = eventCount;
    return a;
  }

  engine::DateTime m_now;
};

TEST_F(AttendanceTest, DateTextsAndTheSameDayRule) {
  EXPECT_EQ(GUserDataMgr::ConvertDateTimeToStr(engine::DateTime(2016, 3, 7, 9, 5, 0)), "2016_3_7_9_5_0");
  EXPECT_EQ(GUserDataMgr::ConvertStrToDateTime("2016_12_31_23_59_58"), engine::DateTime(2016, 12, 31, 23, 59, 58));
  // The right shape is not enough: month 13 and 30 February have six numbers but are no dates, and
  // must give nothing rather than roll over to a nearby day.
  for (const char* bad : {"", "2016_3_7", "2016_3_7_9_5_x", "2016_13_7_9_5_0", "2016_2_30_0_0_0", "a_b_c_d_e_f"})
    EXPECT_FALSE(GUserDataMgr::ConvertStrToDateTime(bad).has_value()) << bad;

  const engine::DateTime now(2016, 3, 8, 0, 1, 0);
  EXPECT_FALSE(GUserDataMgr::IsSameDay(now, engine::DateTime(2016, 3, 7, 23, 59, 0)));  // two minutes, another day
  EXPECT_TRUE(GUserDataMgr::IsSameDay(now, engine::DateTime(2016, 3, 8, 0, 0, 0)));
  EXPECT_FALSE(GUserDataMgr::IsSameDay(now, engine::DateTime(2016, 2, 8, 0, 1, 0)));  // a month back, same day number
}

TEST_F(AttendanceTest, FlagsAreAddedAndRemovedOnlyWhole) {
  GUserDataMgr::LoginRecord r;
  r.AddFlag(Flags::Normal);
  EXPECT_TRUE(r.HasFlag(Flags::Normal));
  // HasFlag wants all the bits asked for, so Normal alone does not satisfy Normal | Event.
  EXPECT_FALSE(r.HasFlag(Flags::Normal | Flags::Event));
  r.RemoveFlag(Flags::Normal | Flags::Event);  // not all set: nothing
  EXPECT_TRUE(r.HasFlag(Flags::Normal));
  r.AddFlag(Flags::Normal | Flags::Event);
  r.RemoveFlag(Flags::Normal | Flags::Event);
  EXPECT_EQ(r.Flag, Flags::None);
}

TEST_F(AttendanceTest, AFirstSelectionStartsTheRecordAndTheOpenFieldQueuesBothWindows) {
  const engine::DateTime selection(2016, 3, 7, 8, 0, 0);
  // No file exists yet, so the record takes the time passed in, 8:00, and not the clock's 9:05.
  Store().InitAttendRecord(selection);
  EXPECT_TRUE(Store().IsAttendanceDue());
  auto r = Record();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Id, "user.7");
  EXPECT_EQ(r->LoginTimeStr, "2016_3_7_8_0_0");
  EXPECT_EQ(r->Flag, Flags::None);
  // The login id goes through the local files' name rule: the dot is dropped.
  auto text = GLocalFile::LoadText("LoginID_user7");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, R"({"Id":"user.7","LoginTimeStr":"2016_3_7_8_0_0","Flag":0})");

  Store().UpdateAttendance(Attend(3, 2));  // the same day: stored and notified only
  // No flag is set and the event count is 2, so both windows are queued; the call also ends the
  // due state.
  Store().ShowAttendance();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"attendance", "event attendance"}));
  EXPECT_FALSE(Store().IsAttendanceDue());
  EnableLog();
  Store().ShowAttendance();  // once per selection: nothing is queued again
  EXPECT_EQ(Notices().size(), 2u);
  EXPECT_FALSE(m_console->Contains("popup add fail"));
}

TEST_F(AttendanceTest, CompletedWindowsAreNotDueAgainThatDay) {
  struct Case {
    const char* name;
    Flags completed;
    int32_t eventCount;
    bool due;
    std::vector<std::string> queued;
  };
  // Being due depends on the flags alone: it holds while at least one of the two is missing. The
  // event count matters only in ShowAttendance, so Normal with a count of 0 is due and yet queues
  // nothing.
  const Case cases[] = {
      {"both completed", Flags::Normal | Flags::Event, 2, false, {}},
      {"general completed", Flags::Normal, 2, true, {"event attendance"}},
      {"general completed, no event", Flags::Normal, 0, true, {}},
      {"event completed", Flags::Event, 2, true, {"attendance"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case must not see the due state or the notices of the one before. Store() fetches the
    // manager at each call, so no reference is held across the restart.
    RestartEngine();
    ClearNotices();
    // The file must exist before InitAttendRecord reads it, and it carries the day of m_now so
    // that its flags still count.
    WriteRecord("2016_3_7_1_0_0", c.completed);
    Store().AttendanceInfo = Attend(1, c.eventCount);
    Store().InitAttendRecord(m_now);
    EXPECT_EQ(Store().IsAttendanceDue(), c.due);
    Store().ShowAttendance();
    EXPECT_EQ(Notices(), c.queued);
  }
}

TEST_F(AttendanceTest, ARecordOfAnEarlierDayStartsANewDayWithoutFlags) {
  WriteRecord("2016_3_6_23_59_0", Flags::Normal | Flags::Event);
  // The time passed in, 9:00, differs from the clock's 9:05, so the check below can tell which one
  // was written.
  Store().InitAttendRecord(engine::DateTime(2016, 3, 7, 9, 0, 0));
  EXPECT_TRUE(Store().IsAttendanceDue());
  EXPECT_EQ(Record()->LoginTimeStr, "2016_3_7_9_5_0");  // dated now
  EXPECT_EQ(Record()->Flag, Flags::None);

  // Completing the general window sets its flag and keeps the date.
  Store().SaveAttendRecord(Flags::Normal, true);
  EXPECT_EQ(Record()->Flag, Flags::Normal);
  EXPECT_EQ(Record()->LoginTimeStr, "2016_3_7_9_5_0");
}

TEST_F(AttendanceTest, AnUnreadableRecordIsReplacedAndItsFlagsDecide) {
  WriteRecord("yesterday", Flags::Normal | Flags::Event);
  // The text gives no date to compare, so the time passed in, 8:00, is stored. Both flags were
  // set, so nothing is due.
  Store().InitAttendRecord(engine::DateTime(2016, 3, 7, 8, 0, 0));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "InitAttendRecord "));
  EXPECT_FALSE(Store().IsAttendanceDue());
  EXPECT_EQ(Record()->LoginTimeStr, "2016_3_7_8_0_0");
}

TEST_F(AttendanceTest, ADayChangeInTheGameLightsTheBadgesOfChangedCounts) {
  int midnights = 0;
  Store().AddMidNightSubcriber([&] { ++midnights; });
  Store().InitAttendRecord(m_now);
  EXPECT_TRUE(Store().UpdateAttendance(Attend(3, 1)));
  EXPECT_TRUE(marks.empty());

  SetNow(engine::DateTime(2016, 3, 8, 0, 0, 30));
  WriteRecord("2016_3_7_9_5_0", Flags::Normal);
  // The file is dated the day before the clock, which makes this a day change. Count goes from 3
  // to 4 and EventCount stays 1, so only the general badge becomes new.
  EXPECT_TRUE(Store().UpdateAttendance(Attend(4, 1)));
  EXPECT_EQ(marks, (std::vector<std::string>{"notify 19", "notify 20"}));  // the top bar's entry, then the badge
  EXPECT_TRUE(GNewMarkMgr::Get()->GetInfo(NewMarkType::Attendance)->IsNew());
  EXPECT_FALSE(GNewMarkMgr::Get()->GetInfo(NewMarkType::EventAttendance)->IsNew());
  EXPECT_EQ(Record()->LoginTimeStr, "2016_3_8_0_0_30");
  EXPECT_EQ(Record()->Flag, Flags::None);
  EXPECT_EQ(Store().GetAttendedTime(), m_now);
  EXPECT_EQ(Store().AttendanceInfo->Count, 4);
  // The subscriber ran for the first message too, although that day had not changed; the third
  // message below brings the count to 3.
  EXPECT_EQ(midnights, 2);

  // A second message that day, with the file from an earlier day again, was
  // already handled: nothing lights and the file stays.
  WriteRecord("2016_3_7_9_5_0", Flags::Normal);
  // Counts 5 and 2 both differ from the stored 4 and 1, so handling the day change again would
  // have added marks.
  Store().UpdateAttendance(Attend(5, 2));
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_EQ(Record()->Flag, Flags::Normal);
  EXPECT_EQ(midnights, 3);
}

TEST_F(AttendanceTest, AnEarlierDayWithoutServerStateOnlyWarns) {
  WriteRecord("2016_3_6_9_0_0", Flags::Normal);
  // Neither InitAttendRecord nor an earlier message came before, so there are no old counts to
  // compare. The new ones are stored and the call returns true, but badges and file stay as they
  // were.
  EXPECT_TRUE(Store().UpdateAttendance(Attend(3, 1)));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Server Time has some Changed!!!"));
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(Record()->LoginTimeStr, "2016_3_6_9_0_0");
  EXPECT_EQ(Store().AttendanceInfo->Count, 3);

  // False is the answer to a null message, not to the warning case above.
  EXPECT_FALSE(Store().UpdateAttendance(nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Attendance NDData is Null"));
}

TEST_F(AttendanceTest, WithoutARecordTheWindowsWaitForTheNextFieldLoad) {
  Store().InitAttendRecord(m_now);
  ASSERT_TRUE(GLocalFile::Delete("LoginID_user7"));
  Store().ShowAttendance();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Data is Null"));
  // A failed show leaves the windows due, unlike a successful one, so a later call can try again.
  EXPECT_TRUE(Store().IsAttendanceDue());
  EXPECT_TRUE(Notices().empty());
  Store().SaveAttendRecord(Flags::Normal, true);  // no record: nothing written
  EXPECT_FALSE(Record().has_value());
}

}  // namespace
