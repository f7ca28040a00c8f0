/*
 * Fills the game information page from the SDK's login type, the local player data and the
 * connection's account code, and turns its buttons into SDK commands, message boxes, a web view or
 * a rescue move. Refresh runs at creation and again at each show, so a changed login or level
 * appears the next time the page is shown. Log-out and withdrawal both ask first; the withdrawal
 * box only opens another window.
 */
#include "ui/lobby/GUIGameInfo.h"

#include "account/GDPCtrl.h"
#include "core/GFormat.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Clipboard.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GameVersions.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/lobby/GUILeaveMemberWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Base.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObjectMgr.h"

namespace {

// An unset reference is skipped, here and in SetLabel, so a template may leave out such an object.
void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

void SetLabel(const engine::Ref<GUIKavraFont>& ref, const std::string& text) {
  if (GUIKavraFont* label = ref.Get()) label->SetText(text);
}

// Gives an empty text without the localization manager, so a message box still opens but has no
// body text.
std::string Text(Type_UIGameString id) {
  GLocalizeMgr* localize = GLocalizeMgr::Get();
  return localize ? localize->FindByUIString(id) : std::string();
}

void Exec(eDPClassType command) {
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->OnExec(command);
}

void CloseOptionWindow() {
  if (GUIMgr* windows = GUIMgr::Get()) windows->CloseUI<GUIGameOptionWindow>(false);
}

}  // namespace

void GUIGameInfo::onCreate() {
  GUIWndBase::onCreate();
  Refresh();
}

void GUIGameInfo::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  Refresh();
}

void GUIGameInfo::onClose() {
  GUIWndBase::onClose();
  GUITextureUtil::FreeIcon(m_Spr_Portrait.Get());
}

bool GUIGameInfo::IsGuest() const {
  GDPCtrl* sdk = GDPCtrl::Get();
  // Without the SDK nobody counts as a guest, so account linking does nothing.
  return sdk && sdk->GetLoginType() == DPLoginType::DPLoginTypeGuest;
}

void GUIGameInfo::Refresh() {
  SetShown(m_ServerChangeBtn, true);
  GDPCtrl* sdk = GDPCtrl::Get();
  const DPLoginType login = sdk ? sdk->GetLoginType() : DPLoginType::DPLoginTypeNotLogined;
  // The index of the one account mark to show. A Facebook login gives 1, so only the second object
  // is on; with -1, for other logins, no index matches and all three are hidden.
  int mark = -1;
  if (login == DPLoginType::DPLoginTypeFaceBook) mark = 1;
  if (login == DPLoginType::DPLoginTypeGooglePlus) mark = 2;
  if (login == DPLoginType::DPLoginTypeGuest) mark = 0;
  // A list of any other size is left untouched, since the indexes have a meaning only for the
  // three known marks.
  if (m_AccountType.size() == 3)
    for (int i = 0; i < 3; ++i) SetShown(m_AccountType[static_cast<size_t>(i)], i == mark);
  // Exactly one of log-out and account linking is shown. A missing SDK counts as not logged in,
  // which is not a guest, so log-out is the one shown.
  const bool guest = login == DPLoginType::DPLoginTypeGuest;
  SetShown(m_AbandonBtn, false);
  SetShown(m_LogoutBtn, !guest);
  SetShown(m_AccountConnectBtn, guest);

  // Client version 3 with resource version 41 would read "3.41".
  SetLabel(m_Label_GameVersionValue,
           GFormat::Format("{0}.{1}", GameVersions::GetClientVersion(), GameVersions::GetResourceVersion()));
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<PlayerDispData> player = user ? user->GetPlayerDispData() : nullptr;
  // The portrait depends on the class and the avatar's armor; without player data the previous
  // picture, name and level stay.
  if (player)
    GUITextureUtil::SetPlayerIcon(m_Spr_Portrait.Get(), player->Job, GUIPrefab_Base::eFigure::Circle,
                                  player->AvatarArmor);
  if (user) {
    const engine::DateTime joined = user->JoinDate.ToDateTime();
    GLocalizeMgr* localize = GLocalizeMgr::Get();
    if (localize)
      SetLabel(m_Label_JoinDayValue, localize->FormatByUIString(Type_UIGameString::Option_GameInfo_RegistrationDateValue,
                                                                joined.Year(), joined.Month(), joined.Day()));
  }
  if (player) {
    SetLabel(m_Label_Name, player->Name);
    SetLabel(m_Label_UserLevel, std::to_string(player->Level));
  }
  SetLabel(m_Label_AccountIDValue, GConnectStatus::Current().DpaCode);
}

// Puts the buttons into their non-guest state before asking; only OK runs the SDK command, and
// Cancel has no action of its own.
void GUIGameInfo::OnLogout() {
  SetShown(m_AccountConnectBtn, false);
  SetShown(m_AbandonBtn, false);
  SetShown(m_LogoutBtn, true);
  if (GUtil_MessageBox* boxes = GUtil_MessageBox::Get())
    boxes->Show(MessageBoxType::OK_Cancel, "메세지", Text(Type_UIGameString::Option_LogoutPopup),
                [] { Exec(eDPClassType::Logout); });
}

void GUIGameInfo::OnAbandon() {
  if (GUtil_MessageBox* boxes = GUtil_MessageBox::Get())
    boxes->Show(MessageBoxType::OK_Cancel, "경고", Text(Type_UIGameString::Option_WithdrawPopup_TotalRule), [] {
      if (GUIMgr* windows = GUIMgr::Get()) windows->ShowUI<GUILeaveMemberWindow>();
    });
}

void GUIGameInfo::OnCopyClipboard() {
  if (GUIKavraFont* label = m_Label_AccountIDValue.Get()) engine::Clipboard::SetText(label->m_LabelText);
}

void GUIGameInfo::OnAccountConnect() {
  // The login type is read again at the click, so a button still visible after the account stopped
  // being a guest's does nothing.
  if (IsGuest()) Exec(eDPClassType::LinkAccount);
}

void GUIGameInfo::OnCustomerCenter() { Exec(eDPClassType::BasePlate); }
void GUIGameInfo::OnHelp() { GCUtil::InvalidContentMessage(); }
void GUIGameInfo::OnBuyRevive() { GCUtil::InvalidContentMessage(); }
void GUIGameInfo::OnCredit() { GCUtil::InvalidContentMessage(); }

void GUIGameInfo::OnFanBoard() {
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->ShowWebView(kFanBoardTitle, kFanBoardUrl);
}

engine::Vector3 GUIGameInfo::NearestSpawnLocation(const std::vector<engine::Vector3>& list,
                                                  const engine::Vector3& from) {
  engine::Vector3 nearest = engine::Vector3::zero();
  float best = kFarDistance;
  for (const engine::Vector3& p : list) {
    const float d = engine::Vector3::Distance(p, from);
    // Strictly nearer, so with distances 12, 5 and 5 the second entry is kept and the third does
    // not replace it.
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  return nearest;
}

namespace {

// The places of the current field's spawn locations, in list order.
std::vector<engine::Vector3> SpawnPositions() {
  std::vector<engine::Vector3> positions;
  for (const AreaMapNpcInfo& info : Phase::GPhaseFrameMgr::Get()->GetSpawnLocationList()) positions.push_back(info.pos);
  return positions;
}

}  // namespace

void GUIGameInfo::OnPositionRefresh() {
  GAvatar* avatar = GAvatar::GetIfSafe();
  if (avatar) {
    const engine::Vector3 from = avatar->GetPos();
    GObjectMgr* objects = GObjectMgr::GetIfSafe();
    GObject* npc = objects ? objects->FindNearestObject(ObjectTypeId::Npc, avatar) : nullptr;
    // An NPC is preferred even when a spawn point is closer; the spawn list is read only if no NPC
    // was found.
    const engine::Vector3 target =
        npc ? npc->GetPos() : NearestSpawnLocation(SpawnPositions(), from);
    GNavPathFinder* nav = GNavPathFinder::Get();
    // The zero vector stands for "no target", so a spot exactly at the origin is not used either.
    // The path finder must accept the way out before the server is told; otherwise nothing is
    // sent.
    if (target != engine::Vector3::zero() && nav && nav->FindEscape(from, target)) GTCPSender::MoveStop(target);
  }
  // Closes the options window in every case, even when no avatar exists or no move was sent.
  CloseOptionWindow();
}
