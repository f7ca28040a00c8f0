/*
 * Stages the banner for a played card. OnNameIn fills the card face while it is hidden, jumps to
 * the path's first pose and starts two independent routines: one shows the face and fades it in,
 * the other fades it out and ends in Reset. Both run on the shared card runner, so each tests its
 * own reference after the wait.
 */
#include "ui/cards/hand/GUICardLeftName.h"

#include "engine/Transform.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/hand/GUICardMgr.h"

void GUICardLeftName::OnNameIn(const DBC_Card* card) {
  if (m_CardBase) {
    m_CardBase->gameObject()->SetActive(false);
    if (card) m_CardBase->SetUIFromDBC(card, true);
  }
  if (m_UseEffect) {
    // Switched off first, so an effect still active from an earlier play is activated afresh.
    m_UseEffect->SetActive(false);
    m_UseEffect->SetActive(true);
  }
  MoveTweenStart(PathOf(m_CardNameInNode), engine::Ease::Unset);
  GUICardMgr::RunRoutine(ShowAfter(engine::Ref<GUICardLeftName>(this)));
  GUICardMgr::RunRoutine(HideAfter(engine::Ref<GUICardLeftName>(this)));
}

engine::Routine GUICardLeftName::ShowAfter(engine::Ref<GUICardLeftName> self) {
  co_await engine::WaitForSeconds{0.5f};
  if (!self) co_return;
  if (self->m_CardBase) self->m_CardBase->gameObject()->SetActive(true);
  self->m_TweenAlphaCtrl.Begin(self->gameObject(), 0.5f, 0.0f, 1.0f, {}, 0.0f);
}

engine::Routine GUICardLeftName::HideAfter(engine::Ref<GUICardLeftName> self) {
  co_await engine::WaitForSeconds{1.5f};
  if (!self) co_return;
  self->m_TweenAlphaCtrl.Begin(self->gameObject(), 0.6f, 1.0f, 0.0f, [self] {
    if (self) self->Reset();
  }, 0.0f);
}

void GUICardLeftName::Reset() {
  if (m_UseEffect) m_UseEffect->SetActive(false);
  if (m_CardBase) m_CardBase->gameObject()->SetActive(false);
}

void GUICardLeftName::MoveTweenStart(const std::vector<CardNode>& cardNode, engine::Ease /*ease*/) {
  // Just the first node's pose is used, at once; an empty path leaves the banner where it is.
  if (cardNode.empty() || !cardNode[0].Trans) return;
  transform()->SetPosition(cardNode[0].Trans->position());
  transform()->SetRotation(cardNode[0].Trans->rotation());
  transform()->SetLocalScale(cardNode[0].Trans->localScale());
}
