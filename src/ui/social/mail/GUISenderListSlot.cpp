/*
 * Fills a row from a copy of the player's data and hands the name to slotAction when its button is
 * tapped. SetInfo borrows the user icon from the UI manager on first use and keeps it for later
 * fills. OnFree releases the icon's texture but keeps the icon, while End returns the icon itself.
 */
#include "ui/social/mail/GUISenderListSlot.h"

#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Field.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUISenderListSlot::SetValue(const ObjectArray&) {
  GLog::LogError("GUISenderListSlot.SetValue is not supported: rows are filled through SetInfo");
}

void GUISenderListSlot::SetInfo(const GUIPlayerSlotData* data) {
  // Blanked first, so a reused row keeps no old text when data is null or a job or field row is
  // missing.
  for (const auto* label : {&GuildName, &UserName, &UserJob, &CurrentStatus}) SetText(*label, "");
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  if (!UserIcon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIMsnUserIcon::kTemplateName, UserIconGrid.Get()))
        UserIcon.Reset(go->GetComponent<GUIMsnUserIcon>());
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    if (data->AvatarArmor >= 1) icon->SetInfo(GUIMsnUserIcon::UserIconType::Avatar, data->AvatarArmor, data->Level);
    else icon->SetInfo(GUIMsnUserIcon::UserIconType::Player, data->Job, data->Level);
  }
  SetText(GuildName, Escaped(data->GuildName));
  SetText(UserName, Escaped(data->PlayerName));
  if (const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<Type_Job>(data->Job))) SetText(UserJob, job->Name());
  // LogoutTime 0 selects the current location and channel; any other value shows the time since
  // the last login instead.
  if (data->LogoutTime != 0) {
    SetText(CurrentStatus, GUtil::ConvertLastLoginTime(data->LogoutTime));
  } else if (const DBC_Field* field = DBC_Field::GetById(data->FieldId)) {
    SetText(CurrentStatus,
            UIText(Type_UIGameString::Party_Social_FriendCurrentLocation, field->StageTitle(), data->ChannelId));
  }
}

void GUISenderListSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  if (GUIMsnUserIcon* icon = UserIcon.Get()) icon->FreeIconTex();
}

void GUISenderListSlot::End() {
  if (GUIMsnUserIcon* icon = UserIcon.Get())
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(icon->gameObject());
  // Cleared after the return, so the next SetInfo borrows a new icon and does not touch the
  // returned one.
  UserIcon.Reset(nullptr);
}

// Passes the name as stored, not the escaped label text; an empty row does nothing.
void GUISenderListSlot::OnSlotAction() {
  if (slotAction && m_Data) slotAction(m_Data->PlayerName);
}
