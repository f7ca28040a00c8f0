/*
 * Plays the slide-in once per reset: OnDeckIn returns early while m_bDeckIn is set, and
 * ResetDeckInFlag clears it and hides the object.
 */
#include "ui/cards/hand/GUICardDeckBG.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void GUICardDeckBG::ResetDeckInFlag() {
  gameObject()->SetActive(false);
  m_bDeckIn = false;
}

void GUICardDeckBG::OnDeckIn() {
  if (m_bDeckIn) return;
  const std::vector<CardNode>& path = PathOf(m_DeckBgInNode);
  gameObject()->SetActive(true);
  // A path with a single node just places the background there, with no slide.
  if (!path.empty() && path[0].Trans) transform()->SetPosition(path[0].Trans->position());
  if (path.size() > 1 && path[1].Trans) MovePosition(path[1].Trans->position(), 0.3f, [] {});
  m_bDeckIn = true;
}

void GUICardDeckBG::MovePosition(const engine::Vector3& position, float duration, std::function<void()> action) {
  // The earlier slide is killed first, so that two tweens do not drive the same position.
  engine::Tweens::KillById(m_TweenID, false);
  m_TweenID = GetInstanceID();
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::Move(transform(), position, duration));
  seq->SetId(m_TweenID).SetTarget(this);
  if (action) seq->OnStepComplete(std::move(action));
}
