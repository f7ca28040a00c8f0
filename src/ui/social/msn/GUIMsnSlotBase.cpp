/*
 * Draws one player per row and carries out the row's button presses. GUIMsnSlotBase::SetInfo takes
 * a shared friend record, hands it to the button events, picks the button set for the list kind
 * and fills icon and labels. Rows are reused for other players, so each fill starts from a reset
 * and SetEmpty drops the record. The icon is borrowed from the GUIMgr pool on first fill and goes
 * back in End.
 */
#include "ui/social/msn/GUIMsnSlotBase.h"

#include <utility>

#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "player/social/GPartyMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

// --- buttons -----------------------------------------------------------------

void GUIMsnSlotButtonGroup::ResetUI() {
  for (auto* object : {&NormalGroup, &AcceptGroup, &RequestGroup, &StanbyGroup, &OffSendMedal, &OnSendMedal,
                       &OffRecvMedal, &OnRecvMedal, &OffRequestParty, &OnRequestParty})
    SetActive(*object, false);
}

void GUIMsnSlotButtonGroup::Initialize() {
  ResetUI();
  SetInfo(GType_MsnStatus::Normal, nullptr);
}

void GUIMsnSlotButtonGroup::SetInfo(GType_MsnStatus type, const GFriendInfo* data) {
  // A reused row may still show another kind's buttons, so everything is hidden before one set is
  // chosen.
  ResetUI();
  switch (type) {
    case GType_MsnStatus::Accept: SetActive(AcceptGroup, true); break;
    // The group names do not follow the kinds: Suggest shows RequestGroup, and Request shows
    // StanbyGroup.
    case GType_MsnStatus::Suggest: SetActive(RequestGroup, true); break;
    case GType_MsnStatus::Request: SetActive(StanbyGroup, true); break;
    case GType_MsnStatus::Normal:
      SetActive(NormalGroup, true);
      // Without a record, the friend group appears with none of its medal or party looks.
      if (!data) break;
      // One look of each pair is shown. IsSent false, Medal true and LogoutTime 0 give
      // OnSendMedal, OnRecvMedal and OnRequestParty.
      SetActive(data->IsSent ? OffSendMedal : OnSendMedal, true);
      SetActive(data->Medal ? OnRecvMedal : OffRecvMedal, true);
      SetActive(data->LogoutTime != 0 ? OffRequestParty : OnRequestParty, true);
      break;
  }
}

void GUIMsnButtonEvent::On_SendMedal() {
  // Runs over this one friend; the run still checks IsSent, so a friend already sent to causes no
  // request.
  if (m_Data) m_Recursion.InitData(GMsnRecursionType::SendMedal, m_Data);
}

void GUIMsnButtonEvent::On_RecvMedal() {
  if (m_Data) m_Recursion.InitData(GMsnRecursionType::RecvMedal, m_Data);
}

void GUIMsnButtonEvent::On_SendMail() {
  if (!m_Data) return;
  // The name is copied because the row may show another player by the time the question is
  // answered. The question shows it escaped, while the mail window receives it as stored.
  const std::string name = m_Data->Name;
  AskBox(kConfirm, UIText(Type_UIGameString::Party_Social_FriendSendMail_PopUp, Escaped(name)), [name] {
    GUIMgr* mgr = GUIMgr::Get();
    // Looked up on confirmation, not when the button is pressed, so a manager gone by then just
    // ends the action.
    if (!mgr) return;
    mgr->OpenUI<GUIWindowMailWindow>([name](GUIWindowMailWindow& mail) { mail.Begin(name); });
  });
}

void GUIMsnButtonEvent::On_RequestParty() { RequestParty(); }

void GUIMsnButtonEvent::RequestParty() {
  if (m_Data)
    if (GPartyMgr* party = GPartyMgr::Get()) party->Send_GroupInvite(m_Data->PlayerId, m_Data->Name);
}

void GUIMsnButtonEvent::On_AccecptAddFriend() {
  if (m_Data) GTCPSender::MsnAcceptAddFriend(m_Data->PlayerId);
}

void GUIMsnButtonEvent::On_RequestFriend() {
  if (m_Data) GTCPSender::MsnRequestFriend(m_Data->PlayerId);
}

void GUIMsnButtonEvent::On_RejectAddFriend() {
  if (!m_Data) return;
  // Keeping the id by value ties the answer to the player asked about, even if the row has since
  // been reused.
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Party_Social_FriendRequestRefuse_PopUp, Escaped(m_Data->Name)),
         [id] { GTCPSender::MsnRejectAddFriend(id); });
}

void GUIMsnButtonEvent::On_RejectRequestFriend() {
  if (!m_Data) return;
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Party_Social_FriendRequestCancel_PopUp, Escaped(m_Data->Name)),
         [id] { GTCPSender::MsnCancelRequestFriend(id); });
}

void GUIMsnButtonEvent::On_RemoveFriend() {
  if (!m_Data) return;
  // Copied for the same reason as in the other confirmed actions: m_Data may change while the box
  // is open.
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Party_Social_FriendDelete_PopUp),
         [id] { GTCPSender::MsnRemoveFriend(id); });
}

// --- row ---------------------------------------------------------------------

void GUIMsnSlotBase::ResetUI() {
  for (auto* label : {&GuildName, &UserName, &UserJob, &CurrentField, &RecentConnectTime}) SetText(*label, "");
  if (GUIMsnSlotButtonGroup* buttons = ButtonGroup.Get()) {
    buttons->ResetUI();
    buttons->SetInfo(GType_MsnStatus::Normal, nullptr);
  }
}

void GUIMsnSlotBase::SetEmpty() {
  ResetUI();
  m_Data.reset();
  // The button events hold their own reference to the record, so it is cleared too; otherwise a
  // press could still act on the former player.
  if (GUIMsnButtonEvent* events = m_ButtonEvent.Get()) events->SetId(nullptr);
  gameObject()->SetActive(false);
}

void GUIMsnSlotBase::SetInfo(std::shared_ptr<GFriendInfo> data, GType_MsnStatus msnType) {
  ResetUI();
  m_Data = std::move(data);
  if (!m_Data) return;
  const GFriendInfo& info = *m_Data;
  if (GUIMsnButtonEvent* events = m_ButtonEvent.Get()) events->SetId(m_Data);
  gameObject()->SetActive(true);
  // The icon is allocated once and kept while the row is refilled. If the pool gives nothing,
  // UserIcon stays empty, the row goes without a picture and the next fill tries again.
  if (!UserIcon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIMsnUserIcon::kTemplateName, UserIconGrid.Get()))
        UserIcon.Reset(go->GetComponent<GUIMsnUserIcon>());
  if (GUIMsnSlotButtonGroup* buttons = ButtonGroup.Get()) buttons->SetInfo(msnType, &info);
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    // An Avatar of 1 or more picks the avatar picture; otherwise the job picks it. Avatar 0 with
    // Job 3 gives the Player type with 3.
    if (info.Avatar >= 1) icon->SetInfo(GUIMsnUserIcon::UserIconType::Avatar, info.Avatar, info.Level);
    else icon->SetInfo(GUIMsnUserIcon::UserIconType::Player, info.Job, info.Level);
  }
  SetText(GuildName, Escaped(info.GuildName));
  SetText(UserName, Escaped(info.Name));
  // An unknown job leaves the label blank, as ResetUI set it.
  if (const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<Type_Job>(info.Job))) SetText(UserJob, job->Name());
  SetText(CurrentField, "");
  SetText(RecentConnectTime, "");
  SetActive(CurrentField, false);
  SetActive(RecentConnectTime, false);
  // A LogoutTime of 0 is treated as online and shows the current field and channel; other values
  // show the time since the last login instead.
  if (info.LogoutTime != 0) {
    SetActive(RecentConnectTime, true);
    SetText(RecentConnectTime, GUtil::ConvertLastLoginTime(info.LogoutTime));
  } else {
    SetActive(CurrentField, true);
    // A field id missing from the table shows the text "FieldError" in place of a location.
    const DBC_Field* field = DBC_Field::GetById(info.FieldId);
    SetText(CurrentField, field ? UIText(Type_UIGameString::Party_Social_FriendCurrentLocation, field->StageTitle(),
                                         info.ChannelId)
                                : std::string("FieldError"));
  }
}

void GUIMsnSlotBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  End();
}

void GUIMsnSlotBase::End() {
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    // The picture is released before the icon object goes back to the pool.
    icon->FreeIconTex();
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(icon->gameObject());
  }
  // Emptying the reference lets the next SetInfo borrow a new icon and makes a second End do
  // nothing.
  UserIcon.Reset(nullptr);
}

GUIMsnSlotBase* GUIMsnSlotMgr::GetMsnSlot(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_MsnSlot.size()) return nullptr;
  return m_MsnSlot[static_cast<size_t>(index)].Get();
}

void GUIMsnSlotMgr::ResetMsnSlots() {
  GUIMgr* mgr = GUIMgr::Get();
  for (const auto& ref : m_MsnSlot)
    if (GUIMsnSlotBase* slot = ref.Get()) {
      // The row's icon is a separate pool object, so it goes back before the row itself does.
      slot->End();
      if (mgr) mgr->FreeRecycleUI(slot->gameObject());
    }
  // The references are dropped even without a manager, so GetMsnSlot returns null for any index
  // afterwards.
  m_MsnSlot.clear();
}
