/*
 * Turns a mission record or a table row into what a slot displays, and carries the reward claim
 * and the shortcut through to their end. Five thin controls, one per category, pass their table
 * type to the shared templates of GUIMission_Fill, which choose a progress form and write to the
 * slot through the base control's setters. A fill also stores the row's ID in m_TableId, which
 * both the shortcut and the claim use, so a fill has to come first. The claim's answer arrives
 * later by callback and ends in a refresh of the category's window.
 */
#include "ui/quest/GUIMission_Ctrl.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Mission_Event.h"
#include "masterdata/tables/DBC_Mission_General.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "net/protocol/records/QuestMessages.h"
#include "stage/missions/GMissionMgr.h"
#include "ui/widgets/GCUtil.h"
#include "core/GCommandHandlers.h"
#include "masterdata/store/GGameConst.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/quest/GUIMission_PeriodWindow.h"
#include "ui/quest/GUIMission_SequentialWindow.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// For this MissionCondition the row's MissionValue is the ID of a DBC_Field and not an amount, so
// the fills show such a mission as 0 or 1 out of 1.
constexpr int32_t kTrainRoomClear = 40;
constexpr int32_t kRewardToMail = 1451;

// Selects the branches of Record at run time, while the table type is fixed at compile time. Code
// under a test of the kind is therefore still compiled for each table, and all five need the
// columns it names, such as MissionOrder and MissionIcon.
enum class Kind { Period, General, Sequential, Monthly, Event };

// Before the avatar exists this yields the enum's zero value, so callers need no check of their
// own.
Type_Job AvatarJob() { return GAvatar::IsCreated() ? GAvatar::Get()->GetJob() : Type_Job{}; }

// A row carries one reward per job. A job outside the three gives an empty text here and item 0 in
// RewardItem.
template <class Row>
std::string RewardText(const Row& row) {
  switch (AvatarJob()) {
    case Type_Job::Warrior: return row.RewardContext_Warrior();
    case Type_Job::Magician: return row.RewardContext_Magician();
    case Type_Job::Assassin: return row.RewardContext_Assassin();
    default: return std::string();
  }
}

template <class Row>
int32_t RewardItem(const Row& row) {
  switch (AvatarJob()) {
    case Type_Job::Warrior: return row.RewardItem_Warrior;
    case Type_Job::Magician: return row.RewardItem_Magician;
    case Type_Job::Assassin: return row.RewardItem_Assassin;
    default: return 0;
  }
}

// Count of target in whole percent, single precision, truncated; 0 for a target of 0.
int32_t Percent(int32_t count, int32_t target) {
  // Without this test the division would give infinity or NaN, and converting that to int32_t is
  // undefined. Truncation means that 2 of 3 gives 66, not 67.
  if (target == 0) return 0;
  return static_cast<int32_t>(static_cast<float>(count) / static_cast<float>(target) * 100.0f);
}

std::string Text(int32_t value) { return std::to_string(value); }

}  // namespace

// The fill of a slot shared by the five controls; `Row` is the control's table.
struct GUIMission_Fill {
  // Fills the slot from a server record. Data without a non-null GMission* in front, or a record
  // whose row is missing, leaves the slot and m_TableId as the previous fill set them. After that
  // the progress part depends on the kind and the row, and the reward, the cleared mark and the
  // button are common to all forms.
  template <class Row>
  static void Record(GUIMission_Ctrl& c, const ObjectArray& data, Kind kind, const char* table) {
    if (data.empty()) return;
    GMission* const* cast = std::any_cast<GMission*>(&data[0]);
    if (!cast || !*cast) {
      GLog::LogWarning("Cast Failed");
      return;
    }
    // A reference and not a copy: lowering the count below changes the caller's record.
    GMission& mission = **cast;
    const Row* row = Row::GetById(mission.Id);
    if (!row) {
      GLog::LogWarning("{0} does not exist Id : {1}", table, mission.Id);
      return;
    }
    c.m_TableId = row->ID;
    const GUIMission_CommonSlot& slot = *c.m_Owner;
    const int32_t target = row->MissionValue;
    // With a target of 10, a count of 13 becomes 10 in the record, while a count of 7 stays.
    // Branches that must keep the real count do not call it.
    const auto lower = [&] {
      if (mission.Count > target) mission.Count = target;
    };
    int32_t uiValue = 0;
    // The requires test lets tables without a UIValue column compile. For them, and for kinds
    // other than General, uiValue stays 0 and the capped form further down is not taken.
    if constexpr (requires { row->UIValue; })
      if (kind == Kind::General) uiValue = row->UIValue;

    // The target is a field ID here, so the count is compared for equality and never shown as a
    // number. With target 205, a count of 205 reads 1 of 1 and any other count 0 of 1. An event
    // mission skips this form and shows its plain numbers.
    if (row->MissionCondition == kTrainRoomClear && kind != Kind::Event) {
      const DBC_Field* field = DBC_Field::GetById(target);
      if (!field) {
        GLog::LogWarning("DBC_Field does not exit Id : {0}", target);
        return;
      }
      slot.SetLabel(0, GFormat::Format(row->MissionScript(), field->TrainNumber));
      const int32_t done = mission.Count == target ? 1 : 0;
      c.SetButtonLook(mission.Count == target);
      slot.SetLabel(2, Text(done));
      c.SetGauge(done, 1);
      slot.SetLabel(3, "1");
    } else if (kind == Kind::Period && row->MissionOrder == 0) {
      // A period mission of order 0 is shown as a percentage: the text takes 100 as its goal, and
      // 3 of 4 reads as 75 percent. Label 3 is not written in this form.
      slot.SetLabel(0, GFormat::Format(row->MissionScript(), "100"));
      c.SetButtonLook(mission.Count == target);
      lower();
      slot.SetLabel(2, GGameConst::TostringByIntegerPercnet(Percent(mission.Count, target)));
      c.SetGauge(mission.Count, target);
    } else if (kind == Kind::Period) {
      slot.SetLabel(0, GFormat::Format(row->MissionScript(), target));
      c.SetButtonLook(mission.Count >= target);
      lower();
      // Two entries mark the period window's fixed slot, which shows a percentage; a list row
      // shows count and target as two numbers.
      if (data.size() == 2) {
        slot.SetLabel(2, GGameConst::TostringByIntegerPercnet(Percent(mission.Count, target)));
      } else {
        slot.SetLabel(2, Text(mission.Count));
        slot.SetLabel(3, Text(target));
      }
      c.SetGauge(mission.Count, target);
    } else if (uiValue != 0) {
      slot.SetLabel(0, GFormat::Format(row->MissionScript(), uiValue));
      // The cap works on a local value, so the record keeps its count. With a UIValue of 100, a
      // count of 130 shows 100 of 100 with the active look; the row's MissionValue plays no part
      // in this form.
      const int32_t shown = std::min(mission.Count, uiValue);
      c.SetButtonLook(shown >= uiValue);
      c.SetGauge(shown, uiValue);
      slot.SetLabel(2, Text(shown));
      slot.SetLabel(3, Text(uiValue));
    } else {
      slot.SetLabel(0, GFormat::Format(row->MissionScript(), target));
      // An event record keeps its surplus: 12 of 10 is shown as 12 and 10, and the button still
      // gets the active look because the test is >=.
      if (kind != Kind::Event) lower();
      c.SetButtonLook(mission.Count >= target);
      c.SetGauge(mission.Count, target);
      slot.SetLabel(2, Text(mission.Count));
      slot.SetLabel(3, Text(target));
    }

    slot.SetLabel(1, RewardText(*row));
    c.ShowItem(RewardItem(*row));
    // Slots of the two sequences get neither an icon nor a name from a fill.
    if (kind != Kind::Sequential && kind != Kind::Monthly) {
      c.SetIcon(row->MissionIcon);
      slot.SetLabel(4, row->MissionName());
    }
    // One flag drives both parts in opposite directions: a taken reward shows the mark and hides
    // the button. The mark then makes ForClear and Claim return early.
    c.ShowCleared(mission.IsReward);
    c.Rewardable(mission.IsReward);
  }

  // A finished mission of a sequence ([row]) or its last mission's preview ([row, true]).
  template <class Row>
  static void Preview(GUIMission_Ctrl& c, const Row& row, size_t size) {
    const GUIMission_CommonSlot& slot = *c.m_Owner;
    // The finished look is set first, and the two-entry form turns it round at the end.
    // Rewardable(false) means that the reward is not marked as taken, so the button's object stays
    // visible.
    c.ShowCleared(true);
    c.Rewardable(false);
    c.SetLastLook(false);
    c.m_TableId = row.ID;
    int32_t max = row.MissionValue;
    if (row.MissionCondition == kTrainRoomClear) {
      const DBC_Field* field = DBC_Field::GetById(row.MissionValue);
      if (!field) {
        GLog::LogWarning("DBC_Field does not exit Id : {0}", row.MissionValue);
        return;
      }
      slot.SetLabel(0, GFormat::Format(row.MissionScript(), field->TrainNumber));
      // The field's ID would make no sense as a maximum, so the gauge and label 3 use 1.
      max = 1;
    } else {
      slot.SetLabel(0, GFormat::Format(row.MissionScript(), row.MissionValue));
    }
    // A table row holds no player's count, so the progress stands at 0 in both forms.
    slot.SetLabel(2, "0");
    c.SetGauge(0, max);
    slot.SetLabel(3, Text(max));
    slot.SetLabel(1, RewardText(row));
    c.ShowItem(RewardItem(row));
    c.SetButtonLook(true);
    // The preview of the last mission shows the look of m_LastBtn in place of the reward button
    // and takes the cleared mark off again.
    if (size == 2) {
      c.SetGauge(0, max);
      slot.SetLabel(2, "0");
      c.SetLastLook(true);
      c.Rewardable(true);
      c.ShowCleared(false);
    }
  }

  // The sequence controls take a record or a row of their table.
  template <class Row>
  static void Sequence(GUIMission_Ctrl& c, const ObjectArray& data, Kind kind, const char* table) {
    if (data.empty()) return;
    // any_cast matches the exact type only. A row of another table, or a pointer to a non-const
    // row, falls through to Record and ends there as a failed cast. A null row of the right type
    // stops here without a warning.
    if (const Row* const* row = std::any_cast<const Row*>(&data[0])) {
      if (*row) Preview(c, **row, data.size());
      return;
    }
    Record<Row>(c, data, kind, table);
  }

  // Looks up the row of the last fill again by its ID, which is -1 until a fill has succeeded. A
  // cleared mission returns false before any lookup, so no command runs for it.
  template <class Row>
  static bool ForClear(const GUIMission_Ctrl& c, const char* table) {
    if (c.IsCleared()) return false;
    const Row* row = Row::GetById(c.m_TableId);
    if (!row) {
      GLog::LogWarning("{0} does not exist Id : {1}", table, c.m_TableId);
      return false;
    }
    return GUIMission_Ctrl::GoShortcut(row->Shortcut);
  }

  static void Claim(GUIMission_Ctrl& c, Type_MissionCategory category, bool remember) {
    if (c.IsCleared()) return;
    // The name is copied now because the answer may come after the slot was rebuilt, when its
    // label can no longer be read. The event control passes false, as its success shows no notice
    // that would need the name.
    if (remember) {
      const GUIKavraFont* label = c.m_Owner->Label(1);
      c.m_RewardName = label ? label->GetText() : std::string();
    }
    c.SendClaim(static_cast<int32_t>(category));
  }
};

// ---- the base control

bool GUIMission_Ctrl::IsCleared() const { return m_Owner && m_Owner->IsCompleted(); }

// With no table to look in, the base runs no command and only reports whether the mission is still
// open. The five category controls replace it.
bool GUIMission_Ctrl::OnForClear() { return !IsCleared(); }

// The icon goes back to GItemIconMgr before the reference is dropped, since afterwards nothing
// here would know which icon to free.
void GUIMission_Ctrl::Clear() {
  GItemIconMgr::FreeItemIcon(m_RewardSlot.Get());
  m_RewardSlot.Reset(nullptr);
}

// Like the other setters, this one uses m_Owner unchecked. It belongs in fills, which come through
// the slot, and not in the claim's answers, which can outlive it.
void GUIMission_Ctrl::ShowCleared(bool show) const {
  if (engine::GameObject* mark = m_Owner->m_Cleared.Get()) mark->SetActive(show);
}

// `isReward` true hides the button: its reward is taken.
void GUIMission_Ctrl::Rewardable(bool isReward) const {
  if (GUIDoubleSprBtn* btn = m_Owner->m_BtnCtrl.Get()) btn->gameObject()->SetActive(!isReward);
}

// Changes the button's look only; whether its object is visible at all is decided by Rewardable.
void GUIMission_Ctrl::SetButtonLook(bool active) const {
  if (GUIDoubleSprBtn* btn = m_Owner->m_BtnCtrl.Get()) btn->SetActive(active);
}

void GUIMission_Ctrl::SetLastLook(bool active) const {
  if (GUIDoubleSprBtn* btn = m_Owner->m_LastBtn.Get()) btn->SetActive(active);
}

void GUIMission_Ctrl::SetGauge(int32_t amount, int32_t max) const {
  // A maximum of 0 or less sends an amount of 0, so the gauge is empty whatever the count was.
  if (GUIGageBase* gauge = m_Owner->m_Gage.Get()) gauge->UpdateData(max > 0 ? amount : 0, true, max);
}

void GUIMission_Ctrl::SetIcon(const std::string& sprite) const {
  if (!m_Owner->m_Sprites.empty())
    if (engine::Sprite* icon = m_Owner->m_Sprites[0].Get()) icon->SetSpriteName(sprite);
}

void GUIMission_Ctrl::ShowItem(int32_t itemId) {
  // Frees the icon of the previous fill first; otherwise each refill would take another one and
  // lose track of the last. This happens even when there is no parent for a new icon.
  Clear();
  engine::Widget* parent = m_Owner->m_Widgets.empty() ? nullptr : m_Owner->m_Widgets[0].Get();
  if (!parent) return;
  GUIItemSlot* icon = GItemIconMgr::AllocItemIcon(GItemSlotType::Small, parent->gameObject(), nullptr);
  if (!icon) return;
  m_RewardSlot.Reset(icon);
  icon->SetInfobyTableId(itemId, 1);
}

bool GUIMission_Ctrl::ParseCommand(int32_t shortcut) {
  const DBC_Type_UIWindow* window = DBC_Type_UIWindow::GetById(shortcut);
  if (!window) {
    GLog::LogWarning("DBC_Type_UIWindow does not contain Id :{0}", shortcut);
    return false;
  }
  // The return value tells only that the window row exists; the outcome of the command itself is
  // not looked at.
  GCommandHandlers::Invoke(window->Name_Ref);
  return true;
}

bool GUIMission_Ctrl::GoShortcut(int32_t shortcut) {
  const DBC_Type_UIWindow* window = DBC_Type_UIWindow::GetById(shortcut);
  if (!window) {
    GLog::LogWarning("DBC_Type_UIWindow does not exist id : {0}", shortcut);
    return false;
  }
  // Without an avatar the level counts as 0, so a window with a positive MinLevel stays closed.
  // With a MinLevel of 10, level 9 gets the notice and level 10 goes through.
  const int32_t level = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerLevel() : 0;
  if (level < window->MinLevel) {
    GLocalizeMgr* texts = GLocalizeMgr::Get();
    GUtil_MessageBox::Get()->Show(
        MessageBoxType::Only_OK, Type_UIGameString::Confirm,
        texts ? texts->FormatByUIString(Type_UIGameString::Map_Local_LevelLimit_PopUp, window->MinLevel) : "");
    return false;
  }
  ParseCommand(shortcut);
  return true;
}

// shared_from_this needs a control that a shared_ptr already owns, which is why the slot creates
// it with make_shared. Without a usable mission manager the claim is dropped without a message.
void GUIMission_Ctrl::SendClaim(int32_t category) {
  if (!GMissionMgr::IsSafe()) return;
  // The claim's answer is the control's to tell, also when its slot was
  // rebuilt meanwhile: the answer itself redraws a sequence's page, whose
  // slots are made anew. The control lives until the answer came (or the
  // manager forgot the claim); it tells the answer without its slot.
  std::shared_ptr<GUIMission_Ctrl> self = shared_from_this();
  GMissionMgr::Get()->Send_Completed(
      m_TableId, category, [self](const std::any& packet) { self->RecvRewardSuccess(packet); },
      [self](int32_t resCode) { self->RecvRewardFailed(resCode); });
}

void GUIMission_Ctrl::ShowRewardNotice(const std::any& packet) const {
  // The pointer form of any_cast gives null for another type instead of throwing, so a packet that
  // is not an int32_t gets the ordinary reward text. The text uses the stored m_RewardName, never
  // the slot.
  const int32_t* code = std::any_cast<int32_t>(&packet);
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  std::string text;
  if (texts)
    text = code && *code == kRewardToMail
               ? texts->FindByUIString(Type_UIGameString::Item_Info_PopUp_InventoryFullMail)
               : texts->FormatByUIString(Type_UIGameString::Mission_PopUp_NoticeReward, m_RewardName);
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, GCUtil::GetGStr_Confirm(), text);
}

void GUIMission_Ctrl::ShowRewardFailed() {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice,
                                Type_UIGameString::Error_ServerError);
}

// Runs after a refusal as well as after a success, so the window is refreshed in both cases. The
// refresh comes before Packet_Clear.
template <class Window>
void GUIMission_Ctrl::Finish() {
  GUIMgr::Refresh<Window>();
  if (GMissionMgr::IsSafe()) GMissionMgr::Get()->Packet_Clear();
}

// ---- period

void GUIMission_CtrlPeriod::UpdateData(const ObjectArray& data) {
  GUIMission_Fill::Record<DBC_Mission_Period>(*this, data, Kind::Period, "DBC_Mission_Period");
}
bool GUIMission_CtrlPeriod::OnForClear() {
  return GUIMission_Fill::ForClear<DBC_Mission_Period>(*this, "DBC_Mission_Period");
}
void GUIMission_CtrlPeriod::OnGetReward() {
  GUIMission_Fill::Claim(*this, Type_MissionCategory::PeriodMission, true);
}
void GUIMission_CtrlPeriod::RecvRewardSuccess(const std::any& packet) {
  if (!DBC_Mission_Period::GetById(m_TableId)) {
    GLog::LogWarning("DBC_Mission_Period does not exist Id : {0}", m_TableId);
    return;
  }
  ShowRewardNotice(packet);
  Finish<GUIMission_PeriodWindow>();
}
// The result code is not told apart: each refusal shows the same server error.
void GUIMission_CtrlPeriod::RecvRewardFailed(int32_t) {
  ShowRewardFailed();
  Finish<GUIMission_PeriodWindow>();
}

// ---- general

void GUIMission_CtrlGeneral::UpdateData(const ObjectArray& data) {
  GUIMission_Fill::Record<DBC_Mission_General>(*this, data, Kind::General, "DBC_Mission_General");
}
bool GUIMission_CtrlGeneral::OnForClear() {
  return GUIMission_Fill::ForClear<DBC_Mission_General>(*this, "DBC_Mission_General");
}
void GUIMission_CtrlGeneral::OnGetReward() {
  GUIMission_Fill::Claim(*this, Type_MissionCategory::GeneralMission, true);
}
void GUIMission_CtrlGeneral::RecvRewardSuccess(const std::any& packet) {
  ShowRewardNotice(packet);
  Finish<GUIMission_GeneralWindow>();
}
void GUIMission_CtrlGeneral::RecvRewardFailed(int32_t) {
  ShowRewardFailed();
  Finish<GUIMission_GeneralWindow>();
}

// ---- sequential

void GUIMission_CtrlSequential::UpdateData(const ObjectArray& data) {
  // Record does not touch m_LastBtn, so a slot that showed the preview before would otherwise keep
  // that look when it is filled from a record.
  SetLastLook(false);
  GUIMission_Fill::Sequence<DBC_Mission_Sequential>(*this, data, Kind::Sequential, "DBC_Mission_Sequential");
}
bool GUIMission_CtrlSequential::OnForClear() {
  return GUIMission_Fill::ForClear<DBC_Mission_Sequential>(*this, "DBC_Mission_Sequential");
}
void GUIMission_CtrlSequential::OnGetReward() {
  GUIMission_Fill::Claim(*this, Type_MissionCategory::SequentialMission, true);
}
void GUIMission_CtrlSequential::RecvRewardSuccess(const std::any& packet) {
  ShowRewardNotice(packet);
  Finish<GUIMission_SequentialWindow>();
}
void GUIMission_CtrlSequential::RecvRewardFailed(int32_t) {
  ShowRewardFailed();
  Finish<GUIMission_SequentialWindow>();
}

// ---- monthly sequential

void GUIMission_CtrlMonthlySequential::UpdateData(const ObjectArray& data) {
  SetLastLook(false);
  // Starts from the finished look, which a completed fill then overwrites. It stays when the data
  // is empty or a lookup fails, and the visible mark then blocks the claim and the shortcut.
  ShowCleared(true);
  Rewardable(false);
  GUIMission_Fill::Sequence<DBC_Mission_MonthlySequential>(*this, data, Kind::Monthly,
                                                           "DBC_Mission_MonthlySequential");
}
bool GUIMission_CtrlMonthlySequential::OnForClear() {
  return GUIMission_Fill::ForClear<DBC_Mission_MonthlySequential>(*this, "DBC_Mission_MonthlySequential");
}
void GUIMission_CtrlMonthlySequential::OnGetReward() {
  GUIMission_Fill::Claim(*this, Type_MissionCategory::MonthlySequentialMission, true);
}
void GUIMission_CtrlMonthlySequential::RecvRewardSuccess(const std::any& packet) {
  ShowRewardNotice(packet);
  Finish<GUIMission_MonthlySequentialWindow>();
}
void GUIMission_CtrlMonthlySequential::RecvRewardFailed(int32_t) {
  ShowRewardFailed();
  Finish<GUIMission_MonthlySequentialWindow>();
}

// ---- event

void GUIMission_CtrlEvent::UpdateData(const ObjectArray& data) {
  GUIMission_Fill::Record<DBC_Mission_Event>(*this, data, Kind::Event, "DBC_Mission_Event");
}
bool GUIMission_CtrlEvent::OnForClear() {
  return GUIMission_Fill::ForClear<DBC_Mission_Event>(*this, "DBC_Mission_Event");
}
void GUIMission_CtrlEvent::OnGetReward() { GUIMission_Fill::Claim(*this, Type_MissionCategory::EventMission, false); }
// The packet is ignored: no message box appears, not even for a reward sent by mail, and the
// refreshed window is the only sign of success. A refusal does show the error box.
void GUIMission_CtrlEvent::RecvRewardSuccess(const std::any&) { Finish<GUIMission_EventWindow>(); }
void GUIMission_CtrlEvent::RecvRewardFailed(int32_t) {
  ShowRewardFailed();
  Finish<GUIMission_EventWindow>();
}
