/*
 * Loads and draws the management window in steps that hand over to each other through the guild
 * model's refresh list. ShowPopup asks for the guild, RecvInitializeStep2 for the join list, and
 * RecvInitialize draws both and puts ShowPopup back on the list, so the next refresh loads
 * everything again. Each step takes itself off before it goes on. Most popup buttons use the same
 * pattern through AskGuildThen, and onClose removes whatever step is still waiting.
 */
#include "ui/social/guild/GUIGGuildManagement.h"

#include "masterdata/tables/DBC_Guild_EXP.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GGuildMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGGuildPopup_EmblemChange.h"
#include "ui/social/guild/GUIGGuildPopup_MemberList.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUINewMark.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;
using GType_GuildList = GUIGGuildMemberListSlot::GType_GuildList;

namespace {

constexpr int32_t kMaster = 1;

GGuildMgr* Model() { return GGuildMgr::Get(); }

// Null means the highest level is reached: at level 3 it looks for the row of level 4, and without
// one there is nothing to level up to.
const DBC_Guild_EXP* NextLevelRow(int32_t level) {
  return DBC_Guild_EXP::First([level](const DBC_Guild_EXP& row) { return row.Level == level + 1; });
}

int32_t MyGold() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? me->Gold : 0;
}

void SetMark(const engine::Ref<GUINewMark>& mark, bool on) {
  if (GUINewMark* m = mark.Get()) {
    if (on) m->SetOn();
    else m->SetOff();
  }
}

}  // namespace

// The step is a template argument, so adding and removing name the same method; the removal needs
// Step to give an equal delegate each time.
template <void (GUIGGuildManagement::*M)()>
void GUIGGuildManagement::Unsubscribe() {
  if (GGuildMgr* guild = Model()) guild->RemoveRefreshAction(Step<M>());
}

// Queues the step first and then sends the request, so the step is in place for the answer.
// Without a model the request still goes out, but no step follows it.
template <void (GUIGGuildManagement::*M)()>
void GUIGGuildManagement::AskGuildThen() {
  if (GGuildMgr* guild = Model()) guild->AddRefreshAction(Step<M>());
  GTCPSender::GuildMyInfo();
}

// -- the loading chain

void GUIGGuildManagement::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Called for its side effect: it closes popups still open from before. The result does not
  // matter here.
  CanCloseUI();
  ShowPopup();
}

void GUIGGuildManagement::ShowPopup() {
  // After the first load this method is itself a refresh action. If it stayed on the list, the
  // answer to its own request would start it again, and the window would keep asking.
  Unsubscribe<&GUIGGuildManagement::ShowPopup>();
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (me && me->GuildId != 0) {
    AskGuildThen<&GUIGGuildManagement::RecvInitializeStep2>();
    return;
  }
  OkBox(kConfirm, UIText(Type_UIGameString::Guild_MemberGroup_deportationPopUp_Text));
  if (GGuildMgr* guild = Model()) guild->ResetGuildUI();
}

void GUIGGuildManagement::RecvInitializeStep2() {
  Unsubscribe<&GUIGGuildManagement::RecvInitializeStep2>();
  if (GGuildMgr* guild = Model()) guild->AddRefreshAction(Step<&GUIGGuildManagement::RecvInitialize>());
  GTCPSender::GuildJoinList();
}

void GUIGGuildManagement::RecvInitialize() {
  GGuildMgr* guild = Model();
  if (!guild) return;
  Unsubscribe<&GUIGGuildManagement::RecvInitialize>();
  // From here on a refresh of the model starts the whole chain again, which is how changes reach
  // the window.
  guild->AddRefreshAction(Step<&GUIGGuildManagement::ShowPopup>());
  // The chain has just asked for the join list, so any entry in the model's member list is taken
  // as a waiting request and lights the mark.
  SetMark(JoinListNewBtn, !guild->GetMemberList().empty());
  m_Data = guild->GetMyGuild();
  // Initialize reads m_Data without a check of its own, so this test has to come before it.
  if (!m_Data) {
    CloseWindow(false);
    return;
  }
  Initialize();
  SetLevelUpInfomation();
}

void GUIGGuildManagement::Initialize() {
  // The icon is taken from the recycled UI objects once and kept over reloads; without this test
  // each reload would take another one and lose track of the last.
  if (!Icon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIGuildMarkIconBase::kBigTemplate, MarkPos.Get()))
        Icon.Reset(go->GetComponent<GUIGuildMarkIconBase>());
  if (GUIGuildMarkIconBase* icon = Icon.Get()) icon->SetInfo(m_Data->Emblem, m_Data->IsFreeJoin, false);
  SetText(Name, UIText(Type_UIGameString::Guild_NonParticipationInfo_GuildLevelName, m_Data->Level,
                       Escaped(m_Data->Name)));
  SetText(Score, UIText(Type_UIGameString::Guild_NonParticipationInfo_GuildPoint, m_Data->Score, m_Data->MaxScore));
  GGuildMgr* guild = Model();
  SetOnlyMasterButton(guild && guild->GetMyGrade() == kMaster);
  SetText(FreeJoin, UIText(m_Data->IsFreeJoin ? Type_UIGameString::Guild_Management_FreeJoinOn
                                              : Type_UIGameString::Guild_Management_FreeJoinOff));
  SetActive(Btn_FreeJoinArrow, m_Data->IsFreeJoin);
  SetText(ExistKavra, UIText(m_Data->KavraId >= 1 ? Type_UIGameString::Guild_Joinlist_KavraGuild
                                                  : Type_UIGameString::Guild_Joinlist_NormalGuild));
}

void GUIGGuildManagement::SetOnlyMasterButton(bool IsMaster) {
  // FreeJoinOn has no counterpart for other members, so it stands outside the pairs, of which
  // exactly one side shows.
  SetActive(FreeJoinOn, IsMaster);
  const std::pair<const engine::Ref<engine::GameObject>*, const engine::Ref<engine::GameObject>*> pairs[] = {
      {&EmblemChangeOn, &EmblemChangeOff}, {&SubMasterChangeOn, &SubMasterChangeOff},
      {&LeaderChangeOn, &LeaderChangeOff}, {&DisbandOn, &DisbandOff},
      {&LevelupOn, &LevelupOff}};
  for (const auto& [on, off] : pairs) {
    SetActive(*on, IsMaster);
    SetActive(*off, !IsMaster);
  }
}

void GUIGGuildManagement::SetLevelUpInfomation() {
  if (!m_Data) return;
  const DBC_Guild_EXP* next = NextLevelRow(m_Data->Level);
  const std::string max = UIText(Type_UIGameString::Guild_Management_NextLevel_Max);
  SetText(PrevLevel, UIText(Type_UIGameString::Guild_Management_NowLevel, m_Data->Level));
  // Without a next row all three requirement fields show the maximum text instead of numbers.
  if (next) {
    SetText(NextLevel, UIText(Type_UIGameString::Guild_Management_NowLevel, next->Level));
    SetText(NextRequireGuildScore, std::to_string(next->RequirePoint));
    SetText(NextRequiregold, std::to_string(next->RequireGold));
  } else {
    SetText(NextLevel, max);
    SetText(NextRequireGuildScore, max);
    SetText(NextRequiregold, max);
  }
  SetText(CurrentGuildScore, std::to_string(m_Data->Score));
  // The mark goes off first, so a reload after gold was spent or a level gained does not keep an
  // old one.
  SetMark(GuildLevelUpNewBtn, false);
  GGuildMgr* guild = Model();
  // All conditions must hold, and exact amounts are enough. If the next level needs 1000 points
  // and 500 gold, a master with 1000 and 500 gets the mark, but with 499 gold does not.
  if (next && m_Data->Score >= next->RequirePoint && MyGold() >= next->RequireGold && guild &&
      guild->GetMyGrade() == kMaster)
    SetMark(GuildLevelUpNewBtn, true);
}

// -- buttons

void GUIGGuildManagement::OnToggleFreeJoin() {
  if (!m_Data) return;
  if (GGuildMgr* guild = Model()) guild->SetRefreshAction(Step<&GUIGGuildManagement::ShowPopup>());
  // Sends the introduction and emblem back unchanged with the switch reversed. The window does not
  // flip its own copy; the new state shows once ShowPopup has loaded the guild again.
  GTCPSender::GuildModInfo(m_Data->Comment, m_Data->Emblem, !m_Data->IsFreeJoin);
}

// Opens at once, unlike the four buttons below, which first ask for the guild and open their popup
// when the answer comes.
void GUIGGuildManagement::On_ManageJoinList() {
  CloseEmblem();
  if (GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get()) list->Begin(GType_GuildList::JoinAccept);
}

void GUIGGuildManagement::On_ManageMemberList() { AskGuildThen<&GUIGGuildManagement::ManagementMemberList>(); }
void GUIGGuildManagement::On_ChangeEmblem() { AskGuildThen<&GUIGGuildManagement::ChangeEmblem>(); }
void GUIGGuildManagement::On_SubMasterCommission() { AskGuildThen<&GUIGGuildManagement::SubMasterCommission>(); }
void GUIGGuildManagement::On_ChangeMasterCommission() {
  AskGuildThen<&GUIGGuildManagement::ChangeMasterCommission>();
}

void GUIGGuildManagement::ManagementMemberList() {
  // Off the list first, so one press opens the popup once and later refreshes do not bring it
  // back.
  Unsubscribe<&GUIGGuildManagement::ManagementMemberList>();
  CloseEmblem();
  if (GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get()) list->Begin(GType_GuildList::ManagementList);
}

void GUIGGuildManagement::ChangeEmblem() {
  Unsubscribe<&GUIGGuildManagement::ChangeEmblem>();
  // The emblem popup and the member list exclude each other, so whichever opens closes the other
  // one.
  CloseMemberList();
  if (GUIGGuildPopup_EmblemChange* emblem = m_EmblemChangeWindow.Get()) emblem->Begin();
}

void GUIGGuildManagement::SubMasterCommission() {
  Unsubscribe<&GUIGGuildManagement::SubMasterCommission>();
  CloseEmblem();
  // The same popup serves join requests, members, vice masters and the change of master; the list
  // type passed to Begin tells them apart.
  if (GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get()) list->Begin(GType_GuildList::ManagementSubMaster);
}

void GUIGGuildManagement::ChangeMasterCommission() {
  Unsubscribe<&GUIGGuildManagement::ChangeMasterCommission>();
  CloseEmblem();
  if (GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get()) list->Begin(GType_GuildList::MasterChange);
}

void GUIGGuildManagement::On_GuildDisband() {
  GGuildMgr* guild = Model();
  if (!guild || !m_Data) return;
  // A remaining count of 0 leads to the question that can disband the guild; from 1 upwards the
  // player only gets the explanation.
  if (guild->GetRemainMemberCount() < 1) {
    AskBox(kConfirm, UIText(Type_UIGameString::Guild_Management_DismantlingPopUp_Text, Escaped(m_Data->Name)),
           [] { GTCPSender::GuildDisband(); });
    return;
  }
  OkBox(kConfirm, UIText(Type_UIGameString::Guild_Management_DismantlingInfoPopup_Text));
}

void GUIGGuildManagement::On_GuildLevelUp() {
  if (GGuildMgr* guild = Model()) guild->SetRefreshAction(Step<&GUIGGuildManagement::ShowPopup>());
  if (!m_Data) return;
  const DBC_Guild_EXP* next = NextLevelRow(m_Data->Level);
  if (!next) return;
  const int32_t gold = MyGold();
  // Points are checked before gold, so a player short of both hears about points first. The popup
  // names the gap: with 700 of 1000 points it says 300.
  if (m_Data->Score < next->RequirePoint) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_Management_PointShortagePopUp_Text, next->RequirePoint - m_Data->Score));
  } else if (gold < next->RequireGold) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_Management_GoldShortagePopUp_Text, next->RequireGold - gold));
  } else {
    AskBox(kConfirm, UIText(Type_UIGameString::Guild_Management_LevelUpPopUp_Text, next->RequirePoint, next->RequireGold),
           [] { GTCPSender::GuildLevelUp(); });
  }
}

void GUIGGuildManagement::On_CloseSubWindow() {
  CloseMemberList();
  CloseEmblem();
}

// Returns true only when neither popup is open. Otherwise it closes them and returns false, so the
// window itself stays for this call.
bool GUIGGuildManagement::CanCloseUI() {
  GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get();
  GUIGGuildPopup_EmblemChange* emblem = m_EmblemChangeWindow.Get();
  if (!(list && list->IsOpen()) && !(emblem && emblem->IsOpen())) return true;
  On_CloseSubWindow();
  return false;
}

void GUIGGuildManagement::CloseMemberList() {
  if (GUIGGuildPopup_MemberList* list = m_MemberListWindow.Get()) list->Close();
}

void GUIGGuildManagement::CloseEmblem() {
  if (GUIGGuildPopup_EmblemChange* emblem = m_EmblemChangeWindow.Get()) emblem->Close();
}

void GUIGGuildManagement::onClose() {
  // Every step this part may have left on the refresh list: a closed window
  // neither reloads nor opens popups.
  Unsubscribe<&GUIGGuildManagement::RecvInitializeStep2>();
  Unsubscribe<&GUIGGuildManagement::RecvInitialize>();
  Unsubscribe<&GUIGGuildManagement::ShowPopup>();
  Unsubscribe<&GUIGGuildManagement::ManagementMemberList>();
  Unsubscribe<&GUIGGuildManagement::ChangeEmblem>();
  Unsubscribe<&GUIGGuildManagement::SubMasterCommission>();
  Unsubscribe<&GUIGGuildManagement::ChangeMasterCommission>();
  On_CloseSubWindow();
  if (GUIGuildMarkIconBase* icon = Icon.Get())
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(icon->gameObject());
  // The object has gone back to the recycled ones, so the reference must be dropped; Initialize
  // then takes a new icon at the next opening instead of using the returned one.
  Icon.Reset(nullptr);
  if (GGuildMgr* guild = Model()) guild->ResetGuildUI();
  GUIWndBase::onClose();
}
