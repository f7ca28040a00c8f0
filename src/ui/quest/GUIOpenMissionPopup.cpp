/*
 * Picks one unfinished daily mission from the mission manager, copies it, and writes its name,
 * progress and description into the two labels. Show() does the picking and also switches the game
 * object on or off; On_Click() later works from the copy, so it acts on the mission picked last.
 * The side-bar effect is tied to enabling and disabling rather than to Show() itself.
 */
#include "ui/quest/GUIOpenMissionPopup.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/quest/GUIMission_Ctrl.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
constexpr int32_t kDaily = 1;
}  // namespace

void GUIOpenMissionPopup::onCreate() {
  GUIWndBase::onCreate();
  GUtil::UGIsNull(m_Title, "m_Title");
  GUtil::UGIsNull(m_SubScript, "m_SubScript");
}

void GUIOpenMissionPopup::OnEnable() {
  GUIWndBase::OnEnable();
  if (GUIFxMgr::IsSafe()) FxShow();
}

void GUIOpenMissionPopup::OnDisable() {
  GUIWndBase::OnDisable();
  if (GUIFxMgr::IsSafe()) FxHide();
}

// Removes the old effect first, so repeated enabling leaves one at most. Neither this method nor
// FxHide() tests GUIFxMgr::IsSafe(); the caller has to.
void GUIOpenMissionPopup::FxShow() {
  FxHide();
  m_Fx = GUIFxMgr::Get()->AddFx(m_FxBG.Get(), kFx, true, false, GUIFxMgr::eZLayer::eMax);
}

void GUIOpenMissionPopup::FxHide() {
  if (!m_Fx) return;
  GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}

void GUIOpenMissionPopup::Show() {
  GMissionsData* data =
      GMissionMgr::IsSafe() ? GMissionMgr::Get()->GetMissionData(Type_MissionCategory::PeriodMission) : nullptr;
  // Without mission data the box stays as it was, shown or hidden, with its old texts.
  if (!data) return;
  const GMissionInfo* open = nullptr;
  // With counts 5 of 5, 2 of 3 and 0 of 1, the second mission is taken and the search stops.
  for (const GMissionInfo* info : data->GetSortList(Type_MissionCategory::PeriodMission, kDaily))
    if (info && info->NDData.Count < info->TargetVal) {
      open = info;
      break;
    }
  if (!open) {
    gameObject()->SetActive(false);
    return;
  }
  m_Data = *open;
  gameObject()->SetActive(true);
  const DBC_Mission_Period* row = DBC_Mission_Period::GetById(m_Data->NDData.Id);
  if (!row) {
    GLog::LogWarning("DBC_Mission_Period does not contain Id :{0}", m_Data->NDData.Id);
    return;
  }
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // The count is capped at the row's MissionValue: 7 against 5 is passed on as 5 and 5.
  if (GUIKavraFont* title = m_Title.Get())
    title->SetText(texts ? texts->FormatByUIString(Type_UIGameString::OpenFieldHUD_DailyObj, row->MissionName(),
                                                   std::min(m_Data->NDData.Count, row->MissionValue),
                                                   row->MissionValue)
                         : std::string());
  if (GUIKavraFont* sub = m_SubScript.Get()) sub->SetText(GFormat::Format(row->MissionScript(), row->MissionValue));
}

void GUIOpenMissionPopup::On_Click() {
  if (!m_Data) {
    GLog::LogWarning("Data is Empty");
    return;
  }
  const DBC_Mission_Period* row = DBC_Mission_Period::GetById(m_Data->NDData.Id);
  if (!row) {
    GLog::LogWarning("DBC_Mission_Period does not contain Id :{0}", m_Data->NDData.Id);
    return;
  }
  GUIMission_Ctrl::GoShortcut(row->Shortcut);
}

// Copies texts only; m_Data is untouched, so a click still follows this box's own mission.
void GUIOpenMissionPopup::CopyFromAnother(const GUIKavraFont* title, const GUIKavraFont* subScript) {
  if (GUIKavraFont* mine = m_Title.Get(); mine && title) mine->SetText(title->GetText());
  if (GUIKavraFont* mine = m_SubScript.Get(); mine && subScript) mine->SetText(subScript->GetText());
}
