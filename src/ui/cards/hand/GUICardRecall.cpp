/*
 * Builds a new pile after a recall and then deals the new hand from it. RecallDeck makes the cards
 * and flies the first one; its landing calls OnRecallComplate, which starts RecallPullout if
 * m_Cards holds ids by then and otherwise changes to Hands. RecallDeck clears m_Cards when it
 * starts, so Pullout has to store the ids between that start and the landing. Waits and flights
 * span many frames, so the routines and callbacks hold a Ref to the panel and test it before using
 * it.
 */
#include "ui/cards/hand/GUICardRecall.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

// The way out when no card will fly: OnRecallComplate, which otherwise brings the button back, is
// not called then.
void GUICardRecall::BackToHands() {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->ChangeHands();
  if (GUICardDeck* deck = mgr->GetCardDeck()) {
    deck->OnSuffleButtonActive(true);
    deck->NextCardActive();
  }
}

engine::Routine GUICardRecall::RecallDeck(NDCardReCall data) {
  engine::Ref<GUICardRecall> self(this);
  GUICardMgr* mgr = GUICardMgr::Get();
  // Drops the ids of an earlier recall, so that only what Pullout stores from now on is dealt.
  m_Cards.reset();
  GUICardDeck* deck = mgr->GetCardDeck();
  if (deck) deck->OnSuffleButtonActive(false);
  if (data.CardCount <= 0) {
    // Nothing is built and nothing will land: back to rest.
    GLog::LogWarning("GUICardRecall: a recall of {0} cards builds nothing", data.CardCount);
    co_await engine::NextFrame{};
    if (self) BackToHands();
    co_return;
  }
  mgr->MaxCardCount = data.CardCount;
  const std::vector<CardNode> start = NodeOf(m_RecallNode, 0);
  for (int32_t i = 0; i < data.CardCount; ++i) {
    GUICard* card = mgr->NewCard(gameObject());
    if (!card) continue;
    if (!start.empty() && start[0].Trans) {
      card->transform()->SetPosition(start[0].Trans->position());
      card->transform()->SetRotation(start[0].Trans->rotation());
      card->transform()->SetLocalScale(start[0].Trans->localScale());
    }
    card->SetCardActive(false);
    mgr->AddDeckCard(card);
  }
  // A Ref, since the card may be destroyed during the 0.5 s wait below; the test after the wait
  // then takes the fallback branch.
  engine::Ref<GUICard> first(mgr->GetDeckCardFirst());
  if (deck && first) {
    first->SetCardActive(true);
    OnCreateRecallEffect();
  }
  co_await engine::WaitForSeconds{0.5f};
  if (!self) co_return;
  if (first) {
    first->MoveStart(PathOf(m_RecallNode), [self](GUICard* c) {
      if (self) self->OnRecallComplate(c);
    }, engine::Ease::Linear);
  } else {
    GLog::LogWarning("GUICardRecall: the new pile has no card to fly");
    BackToHands();
  }
  co_await engine::NextFrame{};
}

void GUICardRecall::Pullout(const NDCardAddToHands& recv) {
  GUICardMgr::Get()->NextCardID = recv.NextCard;
  m_Cards = recv.Cards;
}

void GUICardRecall::OnRecallComplate(GUICard* /*card*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (m_Cards && !m_Cards->empty())
    m_RecallCoroutine = GUICardMgr::RunRoutine(RecallPullout(*m_Cards));
  else
    mgr->ChangeHands();
  if (GUICardDeck* deck = mgr->GetCardDeck()) {
    deck->OnSuffleButtonActive(true);
    deck->NextCardActive();
  }
}

// The ids come by value, so a Pullout during the dealing replaces m_Cards without changing the
// list this run walks through.
engine::Routine GUICardRecall::RecallPullout(std::vector<uint32_t> cards) {
  engine::Ref<GUICardRecall> self(this);
  GUICardMgr* mgr = GUICardMgr::Get();
  bool lastLands = false;
  for (size_t i = 0; i < cards.size(); ++i) {
    GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
    // When the pile is empty the id is skipped, though its 0.2 s still passes.
    if (GUICard* c = mgr->GetDeckCardFirst()) {
      c->SetCardActive(true);
      c->SetCardInfo(cards[i], mgr->MpModifiers);
      // With three ids this is true at i = 2 only, so just that card's landing changes to Hands.
      const bool last = i + 1 == cards.size();
      lastLands = last;
      c->MoveStart(PathOf(m_PulloutNode), [self, last](GUICard* card) {
        if (!self) return;
        if (last)
          self->RecallPulloutComplate(card);
        else
          self->RecallComplate(card);
      });
      // Taken off the pile as soon as it starts, so that the next pass gets another card.
      mgr->RemoveDeckCard(c);
    }
    co_await engine::WaitForSeconds{0.2f};
    if (!self) co_return;
  }
  co_await engine::NextFrame{};
  // The last id found no card: its end call never comes.
  if (self && !lastLands) mgr->ChangeHands();
}

void GUICardRecall::RecallComplate(GUICard* card) {
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) hands->AddCard(card);
}

void GUICardRecall::RecallPulloutComplate(GUICard* card) {
  RecallComplate(card);
  GUICardMgr::Get()->ChangeHands();
}

void GUICardRecall::OnCreateRecallEffect() {
  if (!m_RecallEffect) return;
  m_RecallEffect->SetActive(true);
  m_EffectCoroutine = GUICardMgr::RunRoutine(HideEffect(engine::Ref<GUICardRecall>(this)));
}

engine::Routine GUICardRecall::HideEffect(engine::Ref<GUICardRecall> self) {
  co_await engine::WaitForSeconds{0.5f};
  if (self && self->m_RecallEffect) self->m_RecallEffect->SetActive(false);
}

void GUICardRecall::StopCoroutine() {
  GUICardCoroutine* runner = GUICardCoroutine::Get();
  runner->Stop(m_EffectCoroutine);
  runner->Stop(m_RecallCoroutine);
}
