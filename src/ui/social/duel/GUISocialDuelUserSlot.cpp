/*
 * Fills a candidate row and sends the duel request from its button. SetInfo copies the entry into
 * m_Data, so the row does not depend on the owner's vector staying in place, and both request
 * steps read that copy. The icon is borrowed from the UI manager's recycled objects and given back
 * in OnFree.
 */
#include "ui/social/duel/GUISocialDuelUserSlot.h"

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Pvp.h"
#include "net/GTCPSender.h"
#include "net/protocol/ObjectGuid.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUISocialDuelUserSlot::SetValue(const ObjectArray&) {
  GLog::LogError("GUISocialDuelUserSlot.SetValue is not supported: rows are filled through SetInfo");
}

void GUISocialDuelUserSlot::SetInfo(const NDPvpSuggestUser* data) {
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  // An icon already held is reused when the row is filled again.
  if (!UserIcon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIMsnUserIcon::kTemplateName, UserIconPos.Get()))
        UserIcon.Reset(go->GetComponent<GUIMsnUserIcon>());
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    // An avatar id of 1 or more wins; with Avatar 0 and Job 2 the icon is of the Player kind with
    // id 2.
    if (data->Avatar >= 1) icon->SetInfo(GUIMsnUserIcon::UserIconType::Avatar, data->Avatar, data->Level);
    else icon->SetInfo(GUIMsnUserIcon::UserIconType::Player, data->Job, data->Level);
  }
  SetText(GuildName, Escaped(data->GuildName));
  SetText(PlayerName, Escaped(data->Name));
  if (const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<Type_Job>(data->Job))) SetText(Job, job->Name());
  SetText(CombatPoint, std::to_string(data->CombatScore));
  if (const DBC_Field* field = DBC_Field::GetById(data->FieldId))
    SetText(CurrentField,
            UIText(Type_UIGameString::Party_Social_FriendCurrentLocation, field->StageTitle(), data->ChannelId));
}

void GUISocialDuelUserSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    icon->FreeIconTex();
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(icon->gameObject());
  }
  // Cleared so that the next SetInfo allocates a new icon instead of using the one given back.
  UserIcon.Reset(nullptr);
}

void GUISocialDuelUserSlot::OnDuel() {
  if (!m_Data) return;
  GUISocialDuel::AskDuel([ref = engine::Ref<GUISocialDuelUserSlot>(this)] {
    if (GUISocialDuelUserSlot* row = ref.Get()) row->OnRequestStep2();
  });
}

void GUISocialDuelUserSlot::OnRequestStep2() {
  // Checked again because the entry may have been cleared while the warning was open.
  if (!m_Data) return;
  GTCPSender::Pvp_REQUEST(ObjectGuid(m_Data->PlayerId, HighId::Player).Full);
}
