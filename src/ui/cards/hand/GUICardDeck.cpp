/*
 * Deals the drawn cards from the pile into the hand. The message overload of Pullout starts the
 * routine overload, which takes the top pile object or makes one, gives it its card data and sends
 * it along the pull-out path, at whose end PulloutComplate passes it to the hand. The manager's
 * NextCardID is moved on with every card dealt, and the shuffle button goes out at the start and
 * comes back as cards arrive.
 */
#include "ui/cards/hand/GUICardDeck.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardDeckBG.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardHandsShuffleButton.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardDeck::Init() {
  if (!m_BasePanel) m_BasePanel.Reset(gameObject()->GetComponent<engine::Panel>());
  if (m_DeckBG) m_DeckBG->ResetDeckInFlag();
}

void GUICardDeck::Pullout(const NDCardAddToHands& recv) {
  m_PulloutCoroutine = GUICardMgr::RunRoutine(Pullout(recv.Cards, recv.NextCard, recv.IsCreated));
}

engine::Routine GUICardDeck::Pullout(std::vector<uint32_t> cardID, uint32_t nextID, bool /*isCreate*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  OnSuffleButtonActive(false);
  mgr->NextCardID = nextID;
  // The deck may be gone by the time a wait or a card's move ends, so both the loop and the
  // callback test this reference before going on.
  engine::Ref<GUICardDeck> self(this);
  for (size_t i = 0; i < cardID.size(); ++i) {
    GUICard* card = mgr->CardDeckCount() != 0 ? mgr->GetDeckCardFirst() : nullptr;
    if (!card) {
      GUICardBaseList* base = mgr->GetCardBaseList();
      card = mgr->NewCard(base ? base->gameObject() : nullptr);
    }
    if (card) {
      card->SetCardInfo(cardID[i], mgr->MpModifiers);
      card->SetCardActive(true);
      GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
      mgr->AddHandsTemp(card);
      mgr->RemoveDeckCard(card);
      // Must follow RemoveDeckCard, so that the first pile card is the one below the card just
      // drawn.
      NextCardActive();
      card->MoveStart(PathOf(m_PulloutNode), [self](GUICard* c) {
        if (self) self->PulloutComplate(c);
      });
    }
    // With cards {5, 8} and a next card of 9, this gives 8 after the first card and 9 after the
    // second.
    mgr->NextCardID = i + 1 < cardID.size() ? cardID[i + 1] : nextID;
    co_await engine::WaitForSeconds{0.2f};
    if (!self) co_return;
  }
  co_await engine::NextFrame{};
  mgr->NextCardID = nextID;
}

void GUICardDeck::NextCardActive() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // All pile cards are hidden first, so that just the top one shows, placed where the pull-out
  // path begins.
  mgr->DeckCardAllActive(false);
  GUICard* first = mgr->GetDeckCardFirst();
  if (!first) return;
  const std::vector<CardNode> node = NodeOf(m_PulloutNode, 0);
  if (!node.empty() && node[0].Trans) {
    first->transform()->SetPosition(node[0].Trans->position());
    first->transform()->SetRotation(node[0].Trans->rotation());
    first->transform()->SetLocalScale(node[0].Trans->localScale());
  }
  first->SetCardActive(true);
  first->SetGrayScale(false);
}

void GUICardDeck::PulloutComplate(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (GUICardHands* hands = mgr->GetCardHands()) {
    hands->AddCard(card);
    OnSuffleButtonActive(true);
  }
  mgr->ClearHandsTemp();
}

void GUICardDeck::OnSuffleButtonActive(bool active) {
  if (!m_ShuffleButton) return;
  if (active)
    m_ShuffleButton->OnButtonIn();
  else
    m_ShuffleButton->OnButtonOut();
}

void GUICardDeck::SetParent(GUICard* card) {
  if (card) card->transform()->SetParent(transform());
}

void GUICardDeck::RefreshInfo() {
  if (m_RemainCount) m_RemainCount->SetText(std::to_string(GUICardMgr::Get()->CardDeckCount()));
}

void GUICardDeck::RefreshRemainShuffle() {
  if (m_ShuffleButton) m_ShuffleButton->UpdateRemainShuffle();
}

void GUICardDeck::OnDeckIn() {
  if (m_DeckBG) m_DeckBG->OnDeckIn();
  RefreshRemainShuffle();
}
