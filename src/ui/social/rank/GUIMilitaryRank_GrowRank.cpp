/*
 * Presents the rank just reached and, below it, one line for each rank's buff up to that point.
 * SetInfo fills both parts and keeps the listed rows in m_Data, which the list's callback reads by
 * index.
 */
#include "ui/social/rank/GUIMilitaryRank_GrowRank.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_MilitaryRank.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "presentation/sound/GBgmMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void GUIMilitaryRank_GrowRank::SetInfo(const DBC_MilitaryRank* row) {
  if (!row) {
    CloseWindow(false);
    return;
  }
  if (engine::Sprite* icon = RankIcon.Get()) icon->SetSpriteName(row->Icon);
  if (const DBC_Type_MilitaryRank* type = DBC_Type_MilitaryRank::GetById(row->MilitaryRankName))
    if (GUIKavraFont* title = Title.Get()) title->SetText(type->Name());
  if (GUIKavraFont* text = Explain.Get()) text->SetText(row->Script());
  // The cut is by ID and not by RankOrder, so it relies on IDs rising with the rank: ID 5 lists
  // the rows with IDs up to 5.
  const int32_t upTo = row->ID;
  m_Data = DBC_MilitaryRank::Select([upTo](const DBC_MilitaryRank& r) { return r.ID <= upTo; });
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  // m_Data is filled before this call because the callback reads it whenever the list fills a row.
  list->SetScrollItem(
      static_cast<int>(m_Data.size()),
      [this](engine::GameObject* obj, int, int realIndex) {
        auto* slot = obj ? obj->GetComponent<GUIMilitaryRank_GrowRankSlot>() : nullptr;
        if (!slot) {
          GLog::LogWarning("[MilitaryRank_Slot] null");
          return;
        }
        if (realIndex < 0 || realIndex >= static_cast<int>(m_Data.size())) return;
        const DBC_MilitaryRank* buff = m_Data[static_cast<size_t>(realIndex)];
        if (GUIKavraFont* label = slot->Label.Get())
          label->SetText(GLocalizeMgr::Get()->FormatByUIString(
              Type_UIGameString::MilitaryRank_RankEarnPopUp_StackBuffInfo,
              DBC_Type_MilitaryRank::ToColorString(buff->MilitaryRankName), buff->Script()));
      },
      TypeScollReset::Top, 0);
}

void GUIMilitaryRank_GrowRank::OnExit() {
  // RankUp leaves the music paused when it opens the result, so the resume belongs here.
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  CloseWindow(false);
}
