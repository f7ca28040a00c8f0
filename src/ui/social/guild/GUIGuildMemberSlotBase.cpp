/*
 * Fills a member row from a copy of the member's record and has its icon free the texture when the
 * row is freed.
 */
#include "ui/social/guild/GUIGuildMemberSlotBase.h"

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_GuildPosition.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUIGuildMemberSlotBase::SetValue(const ObjectArray&) {
  GLog::LogError("GUIGuildMemberSlotBase.SetValue is not supported: rows are filled through SetInfo");
}

void GUIGuildMemberSlotBase::ResetUI() {
  if (GUIMsnUserIcon* icon = UserIcon.Get()) icon->ResetUI();
  SetText(Position, "");
  SetText(PlayerName, "");
}

void GUIGuildMemberSlotBase::SetInfo(const GGuildMemberInfo* data) {
  ResetUI();
  // Copied, so the row does not depend on the caller's pointer after this call.
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    // An avatar of 1 or more wins over the job: Avatar 0 with Job 3 asks for the Player icon 3.
    if (data->Avatar >= 1) icon->SetInfo(GUIMsnUserIcon::UserIconType::Avatar, data->Avatar, data->Level);
    else icon->SetInfo(GUIMsnUserIcon::UserIconType::Player, data->Job, data->Level);
  }
  // Grade and name are written together: a grade without a row leaves both blank.
  if (const DBC_Type_GuildPosition* grade = DBC_Type_GuildPosition::GetById(data->Grade)) {
    SetText(Position, grade->Name());
    SetText(PlayerName, Escaped(data->Name));
  }
}

void GUIGuildMemberSlotBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  if (GUIMsnUserIcon* icon = UserIcon.Get()) icon->FreeIconTex();
}
