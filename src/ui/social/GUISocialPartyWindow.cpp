/*
 * Shows the player's party in a row of slots and turns the buttons into requests to the party
 * manager. GUIPartySocial::UpdateData holds the manager's current party record, orders the member
 * ids with the leader first and hands each slot its entry. A slot copies that entry, so its
 * buttons work from the copy and not from the record. Requests that change the party are sent from
 * callbacks handed to the manager's WouldYou calls. The screen changes when UpdateData runs again,
 * not when a button is pressed.
 */
#include "ui/social/GUISocialPartyWindow.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "net/protocol/ObjectGuid.h"
#include "player/social/GPartyMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

// -- a member slot

void GUIPartySocial_Member::Hide() {
  // Data keeps the last member shown, so m_IsSet, not Data, tells whether the slot is in use.
  m_IsSet = false;
  gameObject()->SetActive(false);
}

// isAvatar marks the player's own slot and switches its buttons off; showLeaderOption is true when
// the local player leads the party, whoever this slot shows.
void GUIPartySocial_Member::SetUIFromData(const NDGroupMemberInfo* data, bool isAvatar, bool showLeaderOption,
                                          bool active) {
  if (!data) {
    Hide();
    return;
  }
  m_IsSet = true;
  // A copy, because data points into the party record, which a later refresh may replace while the
  // buttons still need the id and name.
  Data = *data;
  const GPartyMgr* party = GPartyMgr::Get();
  m_IsLeader = party && party->MyParty() && party->MyParty()->LeaderId == data->PlayerId;
  SetText(m_MyName, Escaped(data->Name));
  if (const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<Type_Job>(data->Job))) SetText(m_MyJob, job->Name());
  const DBC_Field* field = DBC_Field::GetById(data->FieldId);
  // An unknown field id clears the label, so a reused slot doesn't keep the previous member's
  // location.
  SetText(m_Location, field ? field->StageTitle() : "");
  SetText(m_BattlePoint, std::to_string(data->CombatPoint));
  if (engine::Widget* dummy = m_PotraitDummy.Get()) {
    // The slot is filled again on each refresh, so the portrait control is initialized only the
    // first time.
    if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
    // The portrait arguments go by position: armor, job, leader flag, level.
    m_PortraitUICtrl.Show(GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallCircle), dummy->gameObject(),
                          false, ObjectArray{data->AvatarArmor, data->Job, m_IsLeader, data->Level});
  }
  SetActive(m_InfoBtn, !isAvatar);
  SetActive(m_LeaderChangeBtn, !isAvatar && showLeaderOption);
  SetActive(m_KickBtn, !isAvatar && showLeaderOption);
  gameObject()->SetActive(active);
}

// False until the slot has been filled once. Leadership isn't compared, since the leader's id
// belongs to the party record and not to the member.
bool GUIPartySocial_Member::IsEqual(const NDGroupMemberInfo& data) const {
  return Data && Data->PlayerId == data.PlayerId && Data->Name == data.Name && Data->Level == data.Level &&
         Data->Job == data.Job && Data->AvatarArmor == data.AvatarArmor && Data->FieldId == data.FieldId &&
         Data->CombatPoint == data.CombatPoint && Data->IsOnline == data.IsOnline;
}

void GUIPartySocial_Member::Destroy() { m_PortraitUICtrl.Close(); }

void GUIPartySocial_Member::On_ShowInfo() {
  if (Data) GTCPSender::GetPlayerDetailInfo(ObjectGuid(Data->PlayerId, HighId::Player).Full);
}

void GUIPartySocial_Member::On_ChangeLeader() {
  if (!Data) return;
  // The callback holds its own copy of the id, so a refresh that puts another member into this
  // slot can't redirect the request.
  const uint32_t id = Data->PlayerId;
  GPartyMgr::Get()->WouldYouChangeLeader(Data->Name, [id] { GPartyMgr::Get()->Send_ChangeLeader(id); });
}

void GUIPartySocial_Member::On_Kick() {
  if (!Data) return;
  const uint32_t id = Data->PlayerId;
  GPartyMgr::Get()->WouldYouKick(Data->Name, [id] { GPartyMgr::Get()->Send_GroupKick(id); });
}

// -- the party part

void GUIPartySocial::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Slots start hidden, and UpdateData then shows those that have a member.
  for (const auto& slot : m_Members)
    if (GUIPartySocial_Member* member = slot.Get()) member->Hide();
  m_MemberData.clear();
  UpdateData();
}

// The result points into m_PartyData->Members and is valid only while that record is held and its
// list unchanged. An unknown id gives null.
const NDGroupMemberInfo* GUIPartySocial::FindMemberData(uint32_t playerId) const {
  if (!m_PartyData) return nullptr;
  for (const NDGroupMemberInfo& m : m_PartyData->Members)
    if (m.PlayerId == playerId) return &m;
  return nullptr;
}

void GUIPartySocial::UpdateData() {
  GUIWndBase::UpdateData();
  GPartyMgr* party = GPartyMgr::Get();
  // Shared ownership keeps the record alive between refreshes, even if the manager moves on to a
  // new one.
  m_PartyData = party ? party->MyParty() : nullptr;
  m_MemberData.clear();
  GUIDoubleSprBtn* invite = m_InviteFriend.Get();
  GUIDoubleSprBtn* destroy = m_PartyBreak.Get();
  // Undoes the hiding done below for plain members, so a player who has since left or become
  // leader gets the button back.
  if (invite) invite->gameObject()->SetActive(true);
  if (!m_PartyData) {
    if (invite) invite->SetActive(true);
    if (destroy) destroy->gameObject()->SetActive(false);
    for (const auto& slot : m_Members)
      if (GUIPartySocial_Member* member = slot.Get()) member->Hide();
    return;
  }
  // party can't be null here, since m_PartyData would be null too and the function would have
  // returned.
  const uint32_t me = party->MyId();
  const bool leader = m_PartyData->LeaderId == me;
  if (destroy) {
    destroy->gameObject()->SetActive(true);
    destroy->SetActive(leader);
  }
  if (invite) {
    // The game object controls visibility, the button's own SetActive its enabled look. A leader
    // with 2 members listed can still invite; with 3 the button stays visible but inactive.
    if (!leader) invite->gameObject()->SetActive(false);
    else invite->SetActive(m_PartyData->Members.size() <= 2);
  }
  // The leader's id goes in first and the search below skips it later: leader 7 with members 3, 7,
  // 9 gives 7, 3, 9.
  m_MemberData.push_back(m_PartyData->LeaderId);
  for (const NDGroupMemberInfo& m : m_PartyData->Members)
    if (std::find(m_MemberData.begin(), m_MemberData.end(), m.PlayerId) == m_MemberData.end())
      m_MemberData.push_back(m.PlayerId);
  // Slots beyond the member count are hidden; members beyond the slot count aren't shown.
  for (size_t i = 0; i < m_Members.size(); ++i) {
    GUIPartySocial_Member* slot = m_Members[i].Get();
    if (!slot) continue;
    if (i >= m_MemberData.size()) {
      slot->Hide();
      continue;
    }
    const NDGroupMemberInfo* data = FindMemberData(m_MemberData[i]);
    if (!data) {
      GLog::LogWarning("Some Member Error");
      return;
    }
    slot->SetUIFromData(data, data->PlayerId == me, leader, true);
  }
}

void GUIPartySocial::On_PartyLeave() {
  // Leaving is sent from the callback, not from the click itself.
  GPartyMgr::Get()->WouldYouLeave([] { GPartyMgr::Get()->Send_GroupLeave(); });
}

void GUIPartySocial::On_PartyDestroy() {
  GPartyMgr::Get()->WouldYouDestroy([] { GPartyMgr::Get()->Send_GroupDestroy(); });
}

void GUIPartySocial::On_InviteFriend() {
  GUIDoubleSprBtn* invite = m_InviteFriend.Get();
  // The inactive button is still visible to a leader with a full party, so the handler checks its
  // state itself.
  if (!invite || !invite->Active()) return;
  GUIMgr* ui = GUIMgr::Get();
  GUISocialMainWindow* main = ui ? ui->GetUI<GUISocialMainWindow>() : nullptr;
  if (!main || !main->IsVisible()) return;
  if (GUIPartySocial_Menu* menu = main->Menu()) menu->On_ClickSecond();
}

// -- the shell

void GUISocialPartyWindow::onCreate() {
  // The layer and prefab path are set before the base onCreate runs, so it finds both in place.
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Social_Party"));
  GUIWindow::onCreate();
}

bool GUISocialPartyWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}
