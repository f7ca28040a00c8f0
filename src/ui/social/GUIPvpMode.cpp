/*
 * Shows the own equipment beside the opponent's and drives the duel request. onShow takes the
 * opponent left by SetNextEnemy, OnRequest asks and then sends, and WaitForEnemy starts a wait
 * that onUpdate ends when the timer runs out. ResetUI keeps the labels, the touch block and
 * m_Waiting in step, and closing or destroying the frame during a wait lifts the block through
 * StopWaitTimer.
 */
#include "ui/social/GUIPvpMode.h"

#include <any>
#include <utility>

#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"
#include "ui/items/GEquipSetMgr.h"
#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

using namespace GUISocialUtil;

namespace {

void BlockTouches(bool block) {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->BlockTouchEvent(block);
}

bool InField(uint64_t objectId) {
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return false;
  for (GOtherPlayer* other : objects->FindOtherPlayers())
    if (other && other->GetObjectID() == objectId) return true;
  return false;
}

}  // namespace

// Bound once and kept, so that the removals in onShow and onClose name the same action that was
// added.
GUIPvpMode::GUIPvpMode() : m_Refresh(engine::Action::Bind(this, &GUIPvpMode::RefreshMine)) {}

void GUIPvpMode::RefreshMine() {
  if (GUICharEquipInfoBase* mine = MyEquip.Get()) mine->SetEquipInfoByPlayer();
}

void GUIPvpMode::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  ResetUI(false);
  // Taking the opponent out empties m_NextEnemy, so a later show without a new SetNextEnemy gets
  // none and enemyObjId becomes 0.
  const std::optional<NDPlayerDetail> next = std::exchange(m_NextEnemy, std::nullopt);
  const NDPlayerDetail* enemy = next ? &*next : nullptr;
  enemyObjId = enemy ? enemy->ObjectId : 0;
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->SetObject(this, m_MyEquipSet, EquipInfo.Get(), true);
  if (GUICharEquipInfoBase* mine = MyEquip.Get()) {
    const uint64_t me = GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0;
    mine->Initialize([ref = engine::Ref<GUIPvpMode>(this)](const std::shared_ptr<GItem>& item) {
      if (GUIPvpMode* part = ref.Get()) part->MyPopup(item);
    }, me);
    mine->SetEquipInfoByPlayer();
    if (GItemMgr* items = GItemMgr::Get()) {
      // Removed first so that a second show without a close between does not register the refresh
      // twice.
      items->RemoveRefreshAction(m_Refresh);
      items->AddRefreshAction(m_Refresh);
    }
  }
  if (GUICharEquipInfoBase* theirs = EnemyEquip.Get()) {
    theirs->Initialize(nullptr, enemyObjId);
    if (enemy) theirs->SetEquipInfoByOtherPlayer(*enemy);
  }
}

void GUIPvpMode::onClose() {
  if (m_Waiting) StopWaitTimer();
  if (GUICharEquipInfoBase* mine = MyEquip.Get()) mine->End();
  if (GUICharEquipInfoBase* theirs = EnemyEquip.Get()) theirs->End();
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_Refresh);
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->CloseEquipSet();
  GUIWndBase::onClose();
}

void GUIPvpMode::onDestory() {
  // onClose has already cleared m_Waiting on the usual path; this frees the touches when the frame
  // is destroyed during a wait.
  if (m_Waiting) StopWaitTimer();
  GUIWndBase::onDestory();
}

void GUIPvpMode::ResetUI(bool isWaitMode) {
  SetActive(GuideLabel, !isWaitMode);
  SetActive(WaitSprite, isWaitMode);
  BlockTouches(isWaitMode);
  m_Waiting = isWaitMode;
}

void GUIPvpMode::OnRequest() {
  GUISocialDuel::AskDuel([ref = engine::Ref<GUIPvpMode>(this)] {
    if (GUIPvpMode* part = ref.Get()) part->OnRequestStep2();
  });
}

void GUIPvpMode::OnRequestStep2() {
  // Checked only now, because the opponent may have left the field while the question was open.
  if (InField(enemyObjId)) GTCPSender::Pvp_REQUEST(enemyObjId);
  else OkBox(kNotice, UIText(Type_UIGameString::Mode_Duel_PopUp_LogOut));
}

void GUIPvpMode::WaitForEnemy() {
  ResetUI(true);
  m_WaitTimer.Start(static_cast<float>(m_WaitTime));
}

void GUIPvpMode::onUpdate() {
  GUIWndBase::onUpdate();
  // DeclineEnemy hides WaitSprite but leaves the timer alone, so the sprite test keeps a finished
  // timer from showing the refusal on each frame.
  if (m_WaitTimer.IsFinish() && IsActive(WaitSprite)) DeclineEnemy();
}

void GUIPvpMode::DeclineEnemy() {
  OkBox(kConfirm, UIText(Type_UIGameString::Mode_Duel_PopUp_DuelReject));
  ResetUI(false);
}

// Unlike ResetUI this leaves the labels as they are; the next onShow sets them.
void GUIPvpMode::StopWaitTimer() {
  m_WaitTimer.Stop();
  BlockTouches(false);
  m_Waiting = false;
}

void GUIPvpMode::ShowItemPopup(int side, const std::shared_ptr<GItem>& item, float x, float y) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!item || !popups) return;
  // The sign of side picks the place: MyPopup passes -1 for the left, EnemyPopup 1 for the right.
  const auto type = side < 0 ? Type_ItemPopup::Left : Type_ItemPopup::Right;
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(type, item, engine::Vector3(x, y, 0)));
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
  bar->SetCenter(Type_UIGameString::Confirm, [](const std::shared_ptr<GItem>&) {}, true,
                 "SO_Ui_Btn_Click_Confirm_01");
}

void GUIPvpMode::MyPopup(const std::shared_ptr<GItem>& item) { ShowItemPopup(-1, item, -350, -25); }
void GUIPvpMode::EnemyPopup(const std::shared_ptr<GItem>& item) { ShowItemPopup(1, item, 0, 0); }

// The buttons count from 1 and the sets from 0, so button 1 asks for set 0 and button 4 for set 3.
void GUIPvpMode::OnEquipSet1() {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(0);
}
void GUIPvpMode::OnEquipSet2() {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(1);
}
void GUIPvpMode::OnEquipSet3() {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(2);
}
void GUIPvpMode::OnEquipSet4() {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(3);
}

void GUIPvpMode::OnBack() {
  if (GUIWndBase* owner = m_Owner.Get()) owner->CloseWindow(false);
}
