/*
 * Holds a pooled mark icon for a guild row and fills the row from a copy of the guild's summary.
 * OnAlloc takes the icon and OnFree gives it back, so SetInfo belongs between the two: without the
 * icon it sets only the texts.
 */
#include "ui/social/guild/GUIGuildSlotBase.h"

#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUIGuildSlotBase::OnAlloc() {
  GUIScrollViewItemBase::OnAlloc();
  if (!Mark)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIGuildMarkIconBase::kMediumTemplate, MarkPos.Get()))
        Mark.Reset(go->GetComponent<GUIGuildMarkIconBase>());
}

void GUIGuildSlotBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  if (GUIGuildMarkIconBase* mark = Mark.Get())
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(mark->gameObject());
  // Lets the next OnAlloc take a fresh icon, since it allocates only while Mark is empty.
  Mark.Reset(nullptr);
}

void GUIGuildSlotBase::ResetUI() {
  // A negative id never reaches the mark table, so the sprite, the frame and the badge all stay
  // hidden.
  if (GUIGuildMarkIconBase* mark = Mark.Get()) mark->SetInfo(-1, false, false);
}

void GUIGuildSlotBase::SetInfo(const GGuildSummary* data) {
  ResetUI();
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  SetText(Label_Name, UIText(Type_UIGameString::Guild_Management_GuildNameLevel, data->Level, Escaped(data->Name)));
  SetText(Label_Comment, Escaped(data->Comment));
  // An emblem of 0 or less keeps the empty icon that ResetUI has just set.
  if (data->Emblem > 0)
    if (GUIGuildMarkIconBase* mark = Mark.Get()) mark->SetInfo(data->Emblem, false, false);
  SetText(Label_IsKavra, UIText(data->ExistKavra ? Type_UIGameString::Guild_Joinlist_KavraGuild
                                                 : Type_UIGameString::Guild_Joinlist_NormalGuild));
  SetActive(Label_FreeJoinOn, data->IsFreeJoin);
  SetActive(Label_FreeJoinOff, !data->IsFreeJoin);
}

void GUIGuildSlotBase::SlotAction() {
  // m_Data is empty after a SetInfo with null, so touching such a row does nothing.
  if (ClickAction && m_Data) ClickAction(*m_Data);
}
