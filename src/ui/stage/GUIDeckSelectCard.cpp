/*
 * Passes a tap's deck key to the owner, and draws the card by comparing that key with the owner's
 * DefaultDeckID. OnSelect does not redraw the card itself; the look follows when UpdateInfo runs.
 */
#include "ui/stage/GUIDeckSelectCard.h"

#include "ui/stage/GUIDeckSelect.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void GUIDeckSelectCard::OnSelect() {
  if (GUIDeckSelect* owner = m_Owner.Get()) owner->SetSelectKey(m_DeckID);
}

void GUIDeckSelectCard::SetInfo(GUIDeckSelect* owner, const std::string& id) {
  m_Owner.Reset(owner);
  m_DeckID = id;
  UpdateInfo();
}

void GUIDeckSelectCard::UpdateInfo() {
  GUIDeckSelect* owner = m_Owner.Get();
  // A card without an owner takes the plain look.
  const bool selected = owner && owner->DefaultDeckID == m_DeckID;
  SetActive(ButtonTypeA, !selected);
  SetActive(ButtonTypeB, selected);
  SetActive(SelectEffect, selected);
}
