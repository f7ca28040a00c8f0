/*
 * Runs the party invitation popup. ShowInvite and onShow both lead to Begin, which picks one of
 * the part's Init methods; that sets the text and, except in the wait mode, the names and ids,
 * then calls ShowMode for the controls and the clock. onUpdate runs the count-down of the receive
 * and wait modes. The button methods close the shell and, except for a cancelled send, message the
 * server. The names and ids outlive a mode, which the step from send to wait relies on.
 */
#include "ui/social/GUISocialPartyPopUp.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "net/GTCPSender.h"
#include "player/GDataWindows.h"
#include "player/social/GPartyMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIBattleInvite.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIParam.h"
#include "net/GGameEvents.h"

using namespace GUISocialUtil;

namespace {

std::string Format(const std::string& base, const std::string& name) {
  return GFormat::Format(base, Escaped(name));
}

// A value that is no number leaves mode untouched and returns false. A number is cast unchecked,
// so one that fits no case passes here and does nothing in Begin.
bool ModeOf(const std::any& value, GPartyMgr::eShowType& mode) {
  int64_t n = 0;
  if (!GUIParam::ToInt64(value, n)) return false;
  mode = static_cast<GPartyMgr::eShowType>(n);
  return true;
}

}  // namespace

engine::Widget* GUIPartyInvite::m_WigetGage() const {
  engine::Sprite* sprite = m_WaitGageSpr.Get();
  return sprite;
}

void GUIPartyInvite::onInitialize() {
  GUIWndBase::onInitialize();
  m_InviteTitle = UIText(Type_UIGameString::Warning);
  m_InviteTextBase = UIText(Type_UIGameString::PartyRequestMessage);
  m_AcceptTitle = UIText(Type_UIGameString::Warning);
  m_AcceptTextBase = UIText(Type_UIGameString::PartyJoinReask);
  m_WaitTitle = UIText(Type_UIGameString::Confirm);
  m_WaitTextBase = UIText(Type_UIGameString::PartyJoinWaiting);
  // Stays true only if the listed controls are wired; ShowMode and onUpdate return without it, so
  // they can use the gauge sprite unchecked.
  m_Ready = true;
  const struct {
    bool set;
    const char* name;
  } needed[] = {{m_Title.Get() != nullptr, "m_Title"},
                {m_InviteOk.Get() != nullptr, "m_InviteOk"},
                {m_InviteCancel.Get() != nullptr, "m_InviteCancel"},
                {m_AcceptOk.Get() != nullptr, "m_AcceptOk"},
                {m_AcceptCancel.Get() != nullptr, "m_AcceptCancel"},
                {m_WaitCancel.Get() != nullptr, "m_WaitCancel"},
                {m_WaitGage.Get() != nullptr, "m_WaitGage"},
                {m_WaitGageSpr.Get() != nullptr, "m_WaitGageSpr"},
                {m_WaitSec.Get() != nullptr, "m_WaitSec"}};
  for (const auto& n : needed)
    if (!n.set) {
      GLog::LogWarning("{0} is null", n.name);
      m_Ready = false;
    }
  if (!m_Ready) return;
  // The full width, read before a count-down shrinks it; later widths are worked out from this
  // value.
  m_GageOrigWidth = static_cast<float>(m_WigetGage()->width());
}

void GUIPartyInvite::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  m_CurTime = 0;
  m_StartTime = engine::Time::realtimeSinceStartup();
}

void GUIPartyInvite::ShowMode(Mode mode) {
  if (!m_Ready) return;
  const bool send = mode == Mode::Send, recv = mode == Mode::Receive, wait = mode == Mode::Wait;
  SetText(m_Title, send ? m_InviteTitle : (recv ? m_AcceptTitle : m_WaitTitle));
  SetActive(m_InviteText, send);
  SetActive(m_InviteAcceptText, recv);
  SetActive(m_InviteWaitText, wait);
  SetActive(m_InviteOk, send);
  SetActive(m_InviteCancel, send);
  SetActive(m_AcceptOk, recv);
  SetActive(m_AcceptCancel, recv);
  SetActive(m_WaitCancel, wait);
  SetActive(m_WaitGage, !send);
  // The clock runs in the receive and wait modes only; it starts anew here, so a switch of mode
  // gets the full 10 s.
  m_InviteStart = !send;
  m_CurTime = 0;
  m_StartTime = engine::Time::realtimeSinceStartup();
  if (!send) m_WigetGage()->SetWidth(static_cast<int>(m_GageOrigWidth));
}

// The own player is the leader here and the other one the target; InitInviteRecv turns the roles
// round, so the messages name leader and target in the same order from both sides.
void GUIPartyInvite::InitInvite(const std::string& targetName, uint32_t targetId) {
  GPartyMgr* party = GPartyMgr::Get();
  m_LeaderName = party ? party->MyName() : "";
  m_LeaderId = party ? party->MyId() : 0;
  m_TargetName = targetName;
  m_TargetId = targetId;
  SetText(m_InviteText, Format(m_InviteTextBase, targetName));
  ShowMode(Mode::Send);
}

void GUIPartyInvite::InitInviteRecv(const std::string& leaderName, uint32_t leaderId) {
  GPartyMgr* party = GPartyMgr::Get();
  m_LeaderName = leaderName;
  m_LeaderId = leaderId;
  m_TargetName = party ? party->MyName() : "";
  m_TargetId = party ? party->MyId() : 0;
  SetText(m_InviteAcceptText, Format(m_AcceptTextBase, leaderName));
  ShowMode(Mode::Receive);
  m_Groupinfo = eAvatarGroupInfo::Target;
}

// Sets no names or ids: m_TargetName is what InitInvite stored in the same part, so a send must
// come before.
void GUIPartyInvite::InitInviteWait() {
  SetText(m_InviteWaitText, Format(m_WaitTextBase, m_TargetName));
  ShowMode(Mode::Wait);
  m_Groupinfo = eAvatarGroupInfo::Sender;
}

void GUIPartyInvite::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_InviteStart || !m_Ready) return;
  // Taken from the start time rather than summed per frame, so slow frames do not stretch the
  // wait.
  m_CurTime = engine::Time::realtimeSinceStartup() - m_StartTime;
  const float remaining = ORIGINAL_TIME - m_CurTime;
  // After 2.5 s, 7.5 s remain: the label shows floor(8.5) = 8, and a gauge 200 wide is set to 150.
  SetText(m_WaitSec, UIText(Type_UIGameString::Party_Social_PlayerWaiting_PopUp_WaitTime,
                            static_cast<int>(std::floor(remaining + 1))));
  m_WigetGage()->SetWidth(static_cast<int>(m_GageOrigWidth * std::max(remaining, 0.0f) / ORIGINAL_TIME));
  if (remaining <= 0) {
    // Cleared before closing so that a further update does not close again.
    m_InviteStart = false;
    m_Groupinfo = eAvatarGroupInfo::None;
    CloseShell();
  }
}

void GUIPartyInvite::CloseShell() {
  if (GUIWndBase* owner = m_Owner.Get()) owner->CloseWindow(false);
}

void GUIPartyInvite::GroupInviteOk() {
  // The name is copied before the popup closes and comes back in the wait mode. The ids and
  // m_LeaderName are read after that, so neither onShow nor InitInviteWait may clear them.
  const std::string target = m_TargetName;
  CloseShell();
  if (GPartyMgr* party = GPartyMgr::Get()) party->ShowInvitUI(target);
  GTCPSender::GroupInvite(m_LeaderId, m_TargetId, m_LeaderName);
  GEventHub::Publish(GameEvent::PartyInvitation{"요청"});
}

void GUIPartyInvite::GroupInviteCancel() { CloseShell(); }

void GUIPartyInvite::GroupInviteWaitCancel() {
  m_InviteStart = false;
  GTCPSender::GroupInviteCancel(m_LeaderId, m_TargetId);
  CloseShell();
}

void GUIPartyInvite::GroupInviteAcceptOk() {
  m_InviteStart = false;
  CloseShell();
  GTCPSender::GroupInviteAccept(m_LeaderId, m_TargetId, m_LeaderName, m_TargetName);
  GEventHub::Publish(GameEvent::PartyInvitation{"수락"});
}

void GUIPartyInvite::GroupInviteAcceptCancel() {
  m_InviteStart = false;
  CloseShell();
  GTCPSender::GroupInviteDecline(m_LeaderId, m_TargetId, m_LeaderName, m_TargetName);
}

// -- the shells

void GUISocialPartyPopUp::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Social_Party_JoinPopUp"));
  GUIWindow::onCreate();
}

void GUISocialPartyPopUp::onInitialize() {
  GUIWindow::onInitialize();
  Part();
}

GUIPartyInvite* GUISocialPartyPopUp::Part() {
  if (!m_Ctrl) m_Ctrl.Reset(GetChildWnd<GUIPartyInvite>());
  return m_Ctrl.Get();
}

void GUISocialPartyPopUp::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  PartyPopupArgs args;
  if (Param.empty() || !ModeOf(Param[0], args.mode)) {
    GLog::LogWarning("This Show must have Params");
    return;
  }
  int64_t id = 0;
  // Name and id count only together: if either is missing or of the wrong kind, playerId stays
  // unset and Begin refuses the send and receive modes.
  if (Param.size() >= 3 && GUIParam::ToString(Param[1], args.name) && GUIParam::ToInt64(Param[2], id))
    args.playerId = static_cast<uint32_t>(id);
  Begin(args);
}

GUISocialPartyPopUp* GUISocialPartyPopUp::ShowInvite(const PartyPopupArgs& args) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  return ui->OpenUI<GUISocialPartyPopUp>([args](GUISocialPartyPopUp& wnd) {
    // Calls the base show by name, as this class's onShow would warn about the empty parameters
    // and return.
    wnd.GUIWindow::onShow({});
    wnd.Begin(args);
  });
}

void GUISocialPartyPopUp::Begin(const PartyPopupArgs& args) {
  GUIPartyInvite* part = Part();
  if (!part) return;
  switch (args.mode) {
    case GPartyMgr::eShowType::InitInviteRecv:
    case GPartyMgr::eShowType::InitInviteSend:
      if (!args.playerId) {
        GLog::LogWarning("This Show must have Params");
        return;
      }
      if (args.mode == GPartyMgr::eShowType::InitInviteRecv) part->InitInviteRecv(args.name, *args.playerId);
      else part->InitInvite(args.name, *args.playerId);
      break;
    case GPartyMgr::eShowType::InitInviteWait: part->InitInviteWait(); break;
  }
}

bool GUISocialPartyPopUp::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}

void GUISocialPartyBattlePopUp::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Entry_JoinPopUp"));
  GUIWindow::onCreate();
}

void GUISocialPartyBattlePopUp::Begin(uint32_t leader, const std::string& name, int32_t fieldId) {
  // The content is filled before the base show runs; without the part the base show still runs.
  if (GUIBattleInvite* invite = GetChildWnd<GUIBattleInvite>()) invite->Begin(leader, name, fieldId);
  GUIWindow::onShow({});
}
