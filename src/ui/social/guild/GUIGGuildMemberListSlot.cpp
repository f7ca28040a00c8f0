/*
 * Fills one guild member row and turns its buttons into server requests. SetInfo first clears the
 * row through ResetUI, then keeps its own copy of the member in m_Data, shows the button group of
 * the list type and writes the icon and texts. The button handlers work from that copy and do
 * nothing while it is empty. Those that ask first copy the player id into the callback, so the
 * answer does not depend on what the row holds by then.
 */
#include "ui/social/guild/GUIGGuildMemberListSlot.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "masterdata/enumtables/DBC_Type_GuildPosition.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "player/social/GPartyMgr.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

namespace {

constexpr int32_t kViceMaster = 2;  // Type_GuildPosition

// Gives null both when the reference is empty and when the object has no parent.
engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  engine::Transform* parent = g ? g->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void GUIGGuildMemberListSlot::SetValue(const ObjectArray&) {
  GLog::LogError("GUIGGuildMemberListSlot.SetValue is not supported: rows are filled through SetInfo");
}

// Brings the row back to a neutral state before each fill. The parent of Btn_PartyOn is switched
// on again here because an earlier fill may have hidden it for the player's own row or an offline
// member.
void GUIGGuildMemberListSlot::ResetUI() {
  for (const auto* group : {&Group_Main, &Group_JoinAccept, &Group_MemberList, &Group_SubManager, &Group_MasterChange})
    SetActive(*group, false);
  SetActive(ParentOf(Btn_PartyOn), true);
  SetActive(Btn_PartyOn, false);
  SetActive(Btn_ReleaseManagerOn, false);
  SetActive(Btn_AssignManagerOn, false);
}

// A null member leaves the row reset and m_Data empty, which also disarms the button handlers. The
// copy means that the row does not depend on the caller's list staying alive.
void GUIGGuildMemberListSlot::SetInfo(const GGuildMemberInfo* data, GType_GuildList type) {
  ResetUI();
  if (data) m_Data = *data;
  else m_Data.reset();
  if (!data) return;
  if (GUIMsnUserIcon* icon = UserIcon.Get()) {
    // An Avatar of 1 or more selects the avatar icon, otherwise the job picks it: Avatar 0 with
    // Job 3 shows the player icon for job 3.
    if (data->Avatar >= 1) icon->SetInfo(GUIMsnUserIcon::UserIconType::Avatar, data->Avatar, data->Level);
    else icon->SetInfo(GUIMsnUserIcon::UserIconType::Player, data->Job, data->Level);
  }
  switch (type) {
    case GType_GuildList::GuildMain:
      SetActive(Group_Main, true);
      // Hides the parent, not the button, because the online branch further down switches
      // Btn_PartyOn on for any list type. For the player's own row LogoutTime is 0, so the button
      // is set active there but stays unseen under its hidden parent.
      if (data->PlayerId == GAvatar::FindPlayerId() || data->LogoutTime != 0) SetActive(ParentOf(Btn_PartyOn), false);
      break;
    case GType_GuildList::JoinAccept: SetActive(Group_JoinAccept, true); break;
    case GType_GuildList::ManagementList: SetActive(Group_MemberList, true); break;
    case GType_GuildList::ManagementSubMaster:
      SetActive(Group_SubManager, true);
      SetActive(Btn_ReleaseManagerOn, data->Grade == kViceMaster);
      SetActive(Btn_AssignManagerOn, data->Grade != kViceMaster);
      break;
    case GType_GuildList::MasterChange: SetActive(Group_MasterChange, true); break;
  }
  SetText(Name, Escaped(data->Name));
  if (const DBC_Type_GuildPosition* grade = DBC_Type_GuildPosition::GetById(data->Grade)) SetText(Grade, grade->Name());
  // A LogoutTime of 0 counts as online and shows the stage title of the member's field; any other
  // value is turned into a last-login text.
  if (data->LogoutTime != 0) {
    SetText(Explain, GUtil::ConvertLastLoginTime(data->LogoutTime));
  } else {
    SetActive(Btn_PartyOn, true);
    if (const DBC_Field* field = DBC_Field::GetById(data->FieldId)) SetText(Explain, field->StageTitle());
  }
}

void GUIGGuildMemberListSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  if (GUIMsnUserIcon* icon = UserIcon.Get()) icon->FreeIconTex();
}

void GUIGGuildMemberListSlot::OnRequestParty() {
  if (!m_Data) return;
  // The invitation takes the id converted by ObjectIdToPlayerId, while the guild requests below
  // send PlayerId as it is.
  if (GPartyMgr* party = GPartyMgr::Get()) party->Send_GroupInvite(GUtil::ObjectIdToPlayerId(m_Data->PlayerId), m_Data->Name);
}

void GUIGGuildMemberListSlot::OnAccept() {
  if (m_Data) GTCPSender::GuildJoinAccept(m_Data->PlayerId);
}

void GUIGGuildMemberListSlot::OnReject() {
  if (!m_Data) return;
  // Taken by value so that the request goes to the member named in the question, even if the row
  // is filled with someone else before the player answers.
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_ExileList_ExilePopUp_Text, Escaped(m_Data->Name)),
         [id] { GTCPSender::GuildJoinReject(id); });
}

void GUIGGuildMemberListSlot::OnRemove() {
  if (!m_Data) return;
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_ExileList_ExilePopUp_Text, Escaped(m_Data->Name)),
         [id] { GTCPSender::GuildMemberRemove(id); });
}

void GUIGGuildMemberListSlot::OnLeaderChange() {
  if (!m_Data) return;
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_MasterMandateList_MandatePopUp_Text),
         [id] { GTCPSender::GuildLeaderChange(id); });
}

void GUIGGuildMemberListSlot::OnAssignManager() {
  if (!m_Data) return;
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_PartMasterList_MandatePopUp_Text, Escaped(m_Data->Name)),
         [id] { GTCPSender::GuildAssignManager(id); });
}

void GUIGGuildMemberListSlot::OnReleaseManager() {
  if (!m_Data) return;
  const uint32_t id = m_Data->PlayerId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_PartMasterList_DismissalPopUp_Text, Escaped(m_Data->Name)),
         [id] { GTCPSender::GuildReleaseManager(id); });
}
