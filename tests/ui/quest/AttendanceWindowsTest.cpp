// The attendance windows: the calendars from reward rows, the received marks,
// today's tap with its 1.5 s effect, the popup mode's completion of the login
// notice queue's entry and its login record, and taps on a day the calendar
// does not show.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/GConnectStatus.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIAttendance_CommonSlot.h"
#include "ui/quest/GUIAttendance_General.h"
#include "ui/quest/GUIAttendance_GeneralWindow.h"
#include "ui/quest/GUIAttendance_Special.h"
#include "ui/quest/GUIAttendance_SpecialWindow.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/notice/GNoticePopupAttendance.h"
#include "ui/widgets/notice/GNoticePopupEventAttendance.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFx.h"
#include "engine/widgets/Grid.h"

namespace {

using Flags = GUserDataMgr::LoginRecord::Flags;

// The added days are inserted out of order, 8 first, so a calendar running from 1 to 8 cannot
// simply follow the order of insertion.
std::string Rows() {
  // A text marked 0 shows its number alone, as "250001"; one marked 1 is followed by a value, as
  // "250004 7".
  std::string sql = socialtest::UIStringRows({{250001, 0}, {250002, 0}, {250003, 1}, {250004, 1}});
  // Normal days 1 to 8 (the fixture has 1, 2 and 7), one membership day.
  sql += R"SQL(
    INSERT INTO "Reward_Attendance" ("ID", "AttendanceType", "OrderValue", "Reward_Icon", "Script_Lang") VALUES
      (8, 1, 8, 'Icon_Att08', 0), (6, 1, 6, 'Icon_Att06', 0), (3, 1, 3, 'Icon_Att03', 0),
      (4, 1, 4, 'Icon_Att04', 0), (5, 1, 5, 'Icon_Att05', 0);
  )SQL";
  return sql;
}

// A test sets the attendance counts with Attend, opens a window and then reads the slots of its
// frame. Popup mode is asked for with {true}, the plain window with {}.
class AttendanceWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   Rows());
    testsupport::SetUpWorldContent();
  }
  // Replaces the whole record, so it has to run before Open. The general calendar goes by `count`,
  // the event calendar by `eventCount`, and `vip` switches the general one to the membership days.
  void Attend(int count, int eventCount, bool vip = false) {
    auto info = std::make_shared<NDAttend>();
    info->Count = count;
    info->EventCount = eventCount;
    info->VipAttend = vip;
    GUserDataMgr::Get()->AttendanceInfo = info;
  }
  template <class W>
  W* Open(ObjectArray params) {
    W* wnd = mgr->ShowUI<W>(std::move(params));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd;
  }
  template <class F>
  static F* Frame(GUIWindowBase* wnd) {
    return wnd->GetChildWnd<F>();
  }
  // The day of each slot and whether it shows its mark, in calendar order.
  static std::string Marks(const GUIAttendance_BaseFrame* frame) {
    // Day 1 received and day 2 not gives "1+ 2- "; the trailing space belongs to the expected
    // text.
    std::string out;
    for (const auto& ref : frame->m_Slots)
      if (const GUIAttendance_CommonSlot* s = ref.Get()) out += std::to_string(s->m_Day) + (s->IsReceived() ? "+ " : "- ");
    return out;
  }
  // Null when the calendar has no such day, so tests that follow the result directly must ask for
  // a day it shows.
  static GUIAttendance_CommonSlot* Day(const GUIAttendance_BaseFrame* frame, int day) {
    for (const auto& ref : frame->m_Slots)
      if (GUIAttendance_CommonSlot* s = ref.Get(); s && s->m_Day == day) return s;
    return nullptr;
  }
  // Counts 30 frames to a second. The added half rounds to the nearest frame, so 0.6 s gives 18
  // even if the product falls just short of it.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30 + 0.5f)); }
  // The effect window need not exist before the first effect; a missing one counts as not shown.
  bool EffectShown() {
    auto* fx = mgr->GetUI<GUIWindowGUIEffectTopMost>();
    return fx && fx->IsVisible();
  }
  // Reads the saved record back for the current login id, so it sees what was stored and not what
  // a window holds. No record counts as not recorded.
  bool Recorded(Flags flag) {
    auto record = GUserDataMgr::Get()->LoadAttendRecord(GConnectStatus::Current().LoginID);
    return record && record->HasFlag(flag);
  }
};

TEST_F(AttendanceWindowsTest, TheFirstTapPlaysTodaysRewardAndTheNextClosesAndCompletesTheLoginPopup) {
  Attend(7, 0);
  // Starts from an empty record, so the Normal flag found at the end must have been written by
  // this window.
  GUserDataMgr::Get()->SaveAttendRecord(Flags::None);
  GNoticePopupMgr::Get()->AddAttendanceWindow();
  // The new mark is what makes today's reward still to be received: day 7 starts unmarked. Without
  // it, as in the next test, today is marked from the start.
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Attendance);
  auto* wnd = Open<GUIAttendance_GeneralWindow>({true});
  auto* frame = Frame<GUIAttendance_General>(wnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_Title->GetText(), "250001");
  EXPECT_EQ(frame->m_Context->GetText(), "250004 7");
  EXPECT_EQ(Marks(frame), "1+ 2+ 3+ 4+ 5+ 6+ 7- 8- ");
  EXPECT_EQ(Day(frame, 3)->m_Order->GetText(), "250003 3");
  // Day 7 is a big slot in the big grid; the others are small.
  EXPECT_EQ(Day(frame, 7)->transform()->parent(), frame->m_BigGrid->transform());
  EXPECT_EQ(Day(frame, 8)->transform()->parent(), frame->m_SmallGrid->transform());

  // The effect's prefab has to be in place before the tap that loads it.
  Put("UI3dRes/EF_UI_Attandance_Reward.prefab", R"({"root": {"name": "EF_UI_Attandance_Reward"}})");
  frame->OnClick();
  Step(2);
  EXPECT_TRUE(EffectShown());
  EXPECT_TRUE(Day(frame, 7)->IsReceived());
  {
    // The reward's effect plays where today's slot sits in its grid.
    auto* front = mgr->GetUI<GUIWindowGUIEffectTopMost>()->GetComponentInChildren<GUIEffectFront>(true);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->m_Fx, nullptr);
    EXPECT_EQ(front->m_Fx->GetObj()->GetName(), "EF_UI_Attandance_Reward");
    GUIAttendance_CommonSlot* today = Day(frame, 7);
    // The effect lies outside the grid, so its place is added up: the slot within the grid, the
    // grid itself and, if the slot has one, the offset of its effect dummy.
    engine::Vector3 at = today->transform()->localPosition() + frame->m_BigGrid->transform()->localPosition();
    if (today->m_FxDummy) at = at + today->m_FxDummy->transform()->localPosition();
    // Guards the comparison below, which would prove little if both positions were zero.
    EXPECT_NE(at, engine::Vector3::zero());
    EXPECT_EQ(front->m_Widget->transform()->localPosition(), at);
  }
  frame->OnClick();  // while the effect plays: nothing
  StepSeconds(1.0f);
  EXPECT_TRUE(wnd->IsVisible());
  // With the 2 frames after the tap, 32 frames came to about 1.07 s, still within the 1.5 s; 18
  // more make about 1.67 s. The tap in between must not cut the effect short.
  StepSeconds(0.6f);
  EXPECT_FALSE(EffectShown());
  // The end of the effect writes nothing; the record comes with the closing tap.
  EXPECT_FALSE(Recorded(Flags::Normal));
  frame->OnClick();
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
  // Closing empties the slots, so pointers taken from Day are no longer to be used, while the
  // frame itself remains.
  EXPECT_TRUE(frame->m_Slots.empty());
  EXPECT_FALSE(GNewMarkMgr::Get()->GetInfo(NewMarkType::Attendance)->IsNew());
  EXPECT_TRUE(GNoticePopupMgr::Get()->Find<GNoticePopupAttendance>()->IsComplete());
  EXPECT_TRUE(Recorded(Flags::Normal));
}

TEST_F(AttendanceWindowsTest, ASeenRewardIsMarkedAtOnceAndTheTopBarsWindowWritesNoRecord) {
  // No new mark is added in this test, which makes the reward of day 2 an already seen one.
  Attend(2, 0);
  GUserDataMgr::Get()->SaveAttendRecord(Flags::None);
  GNoticePopupMgr::Get()->AddAttendanceWindow();
  auto* wnd = Open<GUIAttendance_GeneralWindow>({});
  auto* frame = Frame<GUIAttendance_General>(wnd);
  EXPECT_EQ(Marks(frame), "1+ 2+ 3- 4- 5- 6- 7- 8- ");
  // A second show while open is ignored.
  mgr->ShowUI<GUIAttendance_GeneralWindow>({true});
  Step(2);
  // The second show asked for popup mode. Had it been taken, the flag would be true, and a second
  // filling could have left more than 8 slots.
  EXPECT_FALSE(frame->m_IsPopUp);
  EXPECT_EQ(frame->m_Slots.size(), 8u);
  // With nothing left to receive, the first tap closes the window without an effect.
  frame->OnClick();
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_FALSE(EffectShown());
  // The queue's entry is there but stays open, because this window was not shown in popup mode.
  EXPECT_FALSE(GNoticePopupMgr::Get()->Find<GNoticePopupAttendance>()->IsComplete());
  EXPECT_FALSE(Recorded(Flags::Normal));

  // A membership account sees the membership days under its own title.
  Attend(1, 0, true);
  wnd = Open<GUIAttendance_GeneralWindow>({});
  // `frame` dates from the first opening: the closed window is used again and filled anew.
  EXPECT_EQ(frame->m_Title->GetText(), "250002");
  EXPECT_EQ(Marks(frame), "1+ ");
}

TEST_F(AttendanceWindowsTest, TheEventCalendarShowsSixDaysInTheSmallGridWithDaySixOnTheBigTemplate) {
  // The event count is the second argument; today is day 6, the last one of this calendar.
  Attend(0, 6);
  GUserDataMgr::Get()->SaveAttendRecord(Flags::None);
  GNoticePopupMgr::Get()->AddEventAttendanceWindow();
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::EventAttendance);
  auto* wnd = Open<GUIAttendance_SpecialWindow>({true});
  auto* frame = Frame<GUIAttendance_Special>(wnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Marks(frame), "1+ 2+ 3+ 4+ 5+ 6- ");
  EXPECT_NE(Day(frame, 6)->gameObject()->GetName().find("Attendance_BigSlot2"), std::string::npos);
  EXPECT_NE(Day(frame, 5)->gameObject()->GetName().find("Attendance_SmallSlot"), std::string::npos);
  for (const auto& slot : frame->m_Slots) EXPECT_EQ(slot->transform()->parent(), frame->m_SmallGrid->transform());
  frame->OnClick();
  // 1.6 s is 48 frames, enough to outlast the effect, so the next tap closes the window.
  StepSeconds(1.6f);
  frame->OnClick();
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_TRUE(GNoticePopupMgr::Get()->Find<GNoticePopupEventAttendance>()->IsComplete());
  EXPECT_TRUE(Recorded(Flags::Event));
}

TEST_F(AttendanceWindowsTest, ATapForADayTheCalendarDoesNotShowClearsTheRewardAndCloses) {
  // The calendar has days 1 to 6, so 0 lies just before it and 9 beyond its end.
  for (int count : {0, 9}) {
    SCOPED_TRACE(count);
    Attend(0, count);
    // The reward is marked as new, so the tap does have something to clear although no slot
    // matches.
    GNewMarkMgr::Get()->OnAddNewData(NewMarkType::EventAttendance);
    auto* wnd = Open<GUIAttendance_SpecialWindow>({});
    auto* frame = Frame<GUIAttendance_Special>(wnd);
    EXPECT_EQ(frame->m_Slots.size(), 6u);
    frame->OnClick();
    Step(2);
    EXPECT_FALSE(frame->m_NotRecived);
    EXPECT_FALSE(EffectShown());
    EXPECT_FALSE(wnd->IsVisible());
  }
}

TEST_F(AttendanceWindowsTest, WithoutTheAttendanceRecordTheWindowStaysEmpty) {
  // Attend is not called here. The window still opens, logs the missing data and can be left with
  // the back key.
  auto* wnd = Open<GUIAttendance_GeneralWindow>({true});
  EXPECT_TRUE(m_console->Contains("AttendanceInfo Data is Null"));
  EXPECT_TRUE(Frame<GUIAttendance_General>(wnd)->m_Slots.empty());
  wnd->onBack();
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
