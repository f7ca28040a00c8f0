/*
 * Runs the weekday dungeon window from show to close. A show clears the slots and asks the server
 * for today's state; the manager's refresh callback then fills them through Initialize. The day
 * buttons go straight to SetSlots and send no request.
 */
#include "ui/stage/dailydungeon/GUIDailyDungeon.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/stage/dailydungeon/GUIDailyDungeonSlot.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIDailyDungeon::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIDailyDungeon>(true);
  bgCtrl.Begin();
  // Slots are emptied first, so nothing from an earlier show stays visible while the answer is
  // awaited.
  for (const auto& ref : Slots)
    if (GUIDailyDungeonSlot* slot = ref.Get()) slot->ResetUI();
  if (GDailyDungeonMgr* dungeon = GDailyDungeonMgr::Get()) {
    // The callback outlives this call, so it goes through a reference it can test instead of a raw
    // this.
    engine::Ref<GUIDailyDungeon> self(this);
    dungeon->SetRefreshUI([self] {
      if (GUIDailyDungeon* part = self.Get()) part->Initialize();
    });
  }
  // Sent after the callback is registered, so the answer finds it in place.
  GTCPSender::WeekDayGetInfo();
}

void GUIDailyDungeon::onVisible() {
  GUIWndBase::onVisible();
  bgCtrl.Begin();
}

void GUIDailyDungeon::Initialize() {
  const GDailyDungeonMgr* dungeon = GDailyDungeonMgr::GetIfSafe();
  SetSlots(dungeon ? dungeon->Day : 0);
  if (GUIKavraFont* label = EnterCount.Get()) {
    GLocalizeMgr* texts = GLocalizeMgr::Get();
    // The count is of entries already made, not of those left: after one entry the text gets 1 and
    // 1.
    label->SetText(texts ? texts->FormatByUIString(Type_UIGameString::Mode_WeekDayDungeon_DailyLimit,
                                                   dungeon ? dungeon->EntranceCount : 0, M_MAX_ENTER_COUNT)
                         : std::string());
  }
}

void GUIDailyDungeon::SetSlots(int32_t day) {
  // Days start at 1 and buttons at 0, so day 3 selects button 2; the fallback day 0 gives -1.
  if (GUIMsnButtonController* buttons = ButtonCtrl.Get()) buttons->SetButton(day - 1);
  for (size_t i = 0; i < Slots.size(); ++i)
    if (GUIDailyDungeonSlot* slot = Slots[i].Get()) slot->SetInfo(day, static_cast<int32_t>(i));
}

void GUIDailyDungeon::onClose() {
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIDailyDungeon>(false);
  bgCtrl.End();
  // The slots hand back their icons before the base class closes the part.
  for (const auto& ref : Slots)
    if (GUIDailyDungeonSlot* slot = ref.Get()) slot->Close();
  GUIWndBase::onClose();
}
