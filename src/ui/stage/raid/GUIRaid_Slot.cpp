/*
 * Draws one recycled list row from a raid row and its data index, and passes clicks on to the
 * callback in m_Act. SetValue binds the row, and the other methods then work from the m_Table it
 * leaves behind. A raid whose field has no table row is treated as not yet available, whatever the
 * player's level. OnFree drops the bindings, after which the row counts as locked until SetValue
 * runs again.
 */
#include "ui/stage/raid/GUIRaid_Slot.h"

#include <any>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/StageMessages.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
int32_t PlayerLevel() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? me->Level : 0;
}
}  // namespace

int32_t GUIRaid_Slot::TodayCount(const NDStageModeRaid& info, int32_t fieldId) {
  for (const NDRaidInfo& raid : info.Raids)
    if (raid.FieldId == fieldId) return raid.Count;
  return 0;
}

void GUIRaid_Slot::SetValue(const ObjectArray& Param) {
  if (Param.size() != 2) return;
  const int* index = std::any_cast<int>(&Param[1]);
  m_Index = index ? *index : -1;
  const DBC_Mode_Raid* const* raid = std::any_cast<const DBC_Mode_Raid*>(&Param[0]);
  if (!raid || !*raid) {
    // The object may still hold the raid it showed before; with a null table IsLocked is true and
    // a click does nothing.
    m_Table = nullptr;
    GLog::LogWarning("DBC_Mode_Raid does not exit Id :{0}", m_Index);
    return;
  }
  m_Table = *raid;
  m_Info = GEntryRaidMgr::Get()->GetInfo();
  if (!m_Info) {
    GLog::LogWarning("Raid Info is Null");
    return;
  }
  // Backgrounds are matched by position: index 1 shows only the second one, and an index of -1 or
  // past the end hides them all.
  for (size_t i = 0; i < m_BGs.size(); ++i)
    if (engine::Sprite* bg = m_BGs[i].Get()) bg->gameObject()->SetActive(static_cast<int>(i) == m_Index);
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(m_Table->RaidName());
  if (engine::TextureWidget* icon = m_SprMainIcon.Get()) GUITextureUtil::SetMonsterIcon(icon, m_Table->Icon);
  GUIKavraFont* exp = m_EarnExp.Get();
  const DBC_Field* field = DBC_Field::GetById(m_Table->FieldID);
  if (!field) {
    SetActive(m_Blocked, true);
    SetActive(m_Opened, false);
    if (GUIKavraFont* lock = m_ProtectedReqLvText.Get()) lock->SetText(Type_UIGameString::Update_Popup);
    if (exp) exp->SetText(Type_UIGameString::Mode_Raid_GainExp, m_Table->RewardEXP);
    // Hidden whatever m_IsSelected says, the same rule SetSelect applies to a raid without a
    // field.
    SetActive(m_Selected, false);
    return;
  }
  const bool locked = PlayerLevel() < m_Table->ReqLevel;
  SetActive(m_Blocked, locked);
  SetActive(m_Opened, !locked);
  if (locked) {
    if (GUIKavraFont* lock = m_ProtectedReqLvText.Get())
      lock->SetText(Type_UIGameString::Mode_Raid_EnterLock, m_Table->ReqLevel);
  } else {
    if (GUIKavraFont* today = m_TodayCount.Get())
      today->SetText(Type_UIGameString::Mode_Raid_DailyLimit, TodayCount(*m_Info, m_Table->FieldID), field->EnterCount);
    if (exp) exp->SetText(Type_UIGameString::Mode_Raid_GainExp, m_Table->RewardEXP);
  }
  // The mark is redrawn from the remembered flag, so a selection made before this binding still
  // shows.
  SetActive(m_Selected, m_IsSelected);
}

// The flag is kept even when the mark can't be shown yet, because SetValue reads it later.
void GUIRaid_Slot::SetSelect(bool selected) {
  m_IsSelected = selected;
  SetActive(m_Selected, selected && m_Table && DBC_Field::GetById(m_Table->FieldID));
}

bool GUIRaid_Slot::IsLocked() const {
  return !m_Table || !DBC_Field::GetById(m_Table->FieldID) || PlayerLevel() < m_Table->ReqLevel;
}

void GUIRaid_Slot::OnClick() {
  if (IsLocked()) return;
  if (m_Act) m_Act(m_Index);
}

// The icon is released before the pointers are cleared; m_Table and m_Info are only borrowed, so
// nothing is deleted here.
void GUIRaid_Slot::OnFree() {
  if (engine::TextureWidget* icon = m_SprMainIcon.Get()) GUITextureUtil::FreeIcon(icon);
  m_Table = nullptr;
  m_Info = nullptr;
  m_Act = nullptr;
}
