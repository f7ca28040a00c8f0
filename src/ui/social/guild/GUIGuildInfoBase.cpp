/*
 * Holds the shared part of the guild information views. Show borrows a mark icon from the recycled
 * UI parts, SetInfo copies the guild and writes its texts, and Close gives the icon back. Show has
 * to run before SetInfo, or the mark has no icon to be drawn on.
 */
#include "ui/social/guild/GUIGuildInfoBase.h"

#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"

using namespace GUISocialUtil;

void GUIGuildInfoBase::Show(const ObjectArray& param) {
  // Show may be called again on an open view; the icon already held is then reused instead of
  // taking a second one from the pool.
  if (!Icon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIGuildMarkIconBase::kBigTemplate, MarkIconPos.Get()))
        Icon.Reset(go->GetComponent<GUIGuildMarkIconBase>());
  GUIGuildSub_Base::Show(param);
}

void GUIGuildInfoBase::Close() {
  if (GUIGuildMarkIconBase* icon = Icon.Get())
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(icon->gameObject());
  // Cleared after the return to the pool, so a second Close cannot give the same icon back twice
  // and the next Show fetches a new one.
  Icon.Reset(nullptr);
  GUIGuildSub_Base::Close();
}

// Null drops the stored guild but leaves the texts as they were. The copy in m_Data lets derived
// views use the guild after the caller's data is gone.
void GUIGuildInfoBase::SetInfo(const GGuildData* data) {
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  if (GUIGuildMarkIconBase* icon = Icon.Get()) icon->SetInfo(data->Emblem, false, false);
  SetText(FreeJoin, data->IsFreeJoin ? "[T]자유가입" : "");
  SetText(Name, UIText(Type_UIGameString::Guild_NonParticipationInfo_GuildLevelName, data->Level, Escaped(data->Name)));
  SetText(Ranking, UIText(Type_UIGameString::Guild_NonParticipationInfo_GuildRank, data->Ranking));
  SetText(MemberCount, UIText(Type_UIGameString::Guild_NonParticipationInfo_TotalGuildPersonel, data->MemberCountCur,
                              data->MemberCountMax));
  SetText(Score, UIText(Type_UIGameString::Guild_NonParticipationInfo_GuildPoint, data->Score, data->MaxScore));
  SetText(GuildComment, Escaped(data->Comment));
  // A KavraId of 1 or more counts as a kavra guild, 0 or less as a normal one.
  SetText(ExistKavra, UIText(data->KavraId >= 1 ? Type_UIGameString::Guild_Joinlist_KavraGuild
                                                : Type_UIGameString::Guild_Joinlist_NormalGuild));
}

void GUIGuildInfoBase::On_ShowGuildKavra() {
  if (GUIMgr* mgr = GUIMgr::Get())
    if (GUIWindowSystemMessageBox* box = mgr->ShowUI<GUIWindowSystemMessageBox>()) box->ShowMsg("길드카브라 보기창", 1);
}
