/*
 * Fades the shuffle button in and out, keeps its label up to date and turns a press into a
 * request. The manager's IsCardDeckEmpty and a pile count below 1 are separate cases: the first
 * shows "0" and stops every request, the second switches the button from shuffling to recalling.
 * The counts are read from the manager and the item manager on each update and are not changed
 * here.
 */
#include "ui/cards/hand/GUICardHandsShuffleButton.h"

#include "engine/GameObject.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GTCPSender.h"
#include "player/items/GItemMgr.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
int32_t RecallItems(int32_t item) { return GItemMgr::Get() ? GItemMgr::Get()->GetItemCountByTableId(item) : 0; }
}  // namespace

void GUICardHandsShuffleButton::Init() {
  SetLabel("0");
  gameObject()->SetActive(false);
  if (!m_BoxCollider) m_BoxCollider.Reset(gameObject()->GetComponent<engine::WidgetCollider>());
  // The collider stays off until OnButtonIn has finished its fade.
  SetBoxCollier(false);
}

void GUICardHandsShuffleButton::SetLabel(const std::string& text) {
  if (m_HnadsShuffleLabel) m_HnadsShuffleLabel->SetText(text);
}

void GUICardHandsShuffleButton::SetBoxCollier(bool enable) {
  if (m_BoxCollider) m_BoxCollider->SetEnabled(enable);
}

void GUICardHandsShuffleButton::OnButtonIn() {
  if (GUICardMgr::Get()->IsCardDeckEmpty()) {
    gameObject()->SetActive(false);
    return;
  }
  // Refreshed before the fade, so that the button does not appear with an old count.
  UpdateRemainShuffle();
  engine::Ref<GUICardHandsShuffleButton> self(this);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 0.0f, 1.0f, [self] {
    if (!self) return;
    // Tested again, because the manager's state may have changed during the 0.2 s fade; the
    // collider then stays off.
    if (GUICardMgr::Get()->IsCardDeckEmpty()) {
      self->SetLabel("0");
      return;
    }
    self->SetBoxCollier(true);
  }, 0.0f);
}

void GUICardHandsShuffleButton::OnButtonOut() {
  if (GUICardMgr::Get()->IsCardDeckEmpty()) {
    gameObject()->SetActive(false);
    return;
  }
  // Switched off before the fade starts, so that a press on the vanishing button does nothing.
  SetBoxCollier(false);
  engine::Ref<engine::GameObject> self(gameObject());
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 0.1f, 0.0f, [self] {
    if (self) self->SetActive(false);
  }, 0.0f);
}

void GUICardHandsShuffleButton::UpdateRemainShuffle() {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (mgr->IsCardDeckEmpty()) {
    SetLabel("0");
  } else if (mgr->CardDeckCount() < 1) {
    SetLabel(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Battle_BattleHUD_Respawn,
                                                   RecallItems(RECALLCARD_ITEM)));
  } else {
    SetLabel(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Battle_BattleHUD_CardSuffle,
                                                   mgr->HandsShuffleCount, mgr->HandsShuffleMaxCount));
  }
}

void GUICardHandsShuffleButton::OnShuffle() {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (mgr->IsCardDeckEmpty()) {
    SetLabel("0");
    return;
  }
  // Requests go out only in the Hands state, so a press while a card is being used is dropped.
  if (mgr->GetStateType() != eCardState::Hands) return;
  if (mgr->CardDeckCount() < 1) {
    // With no recall item held, or no shuffle left below, the press sends nothing.
    if (RecallItems(RECALLCARD_ITEM) >= 1) GTCPSender::CardReCall();
    return;
  }
  if (mgr->HandsShuffleCount > 0) GTCPSender::CardShuffle();
}
