/*
 * Swaps the old hand for a new one by way of the pile. HandsSuffle stores the record, takes the
 * hand over into m_SuffleCards and throws it to the first out node; the landing of the card at
 * index 0 calls HandsSuffleDeckIn for the second flight. HandsSuffleDeckInComplate then refills
 * the pile and starts PulloutFullHand, which deals the ids in m_RecvData. OnBegin hides the
 * shuffle button, and both ways out, the last landing and a draw that falls short, show it again
 * after ChangeHands.
 */
#include "ui/cards/hand/states/GCardStateHandsSuffle.h"

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardMgr.h"

namespace {
constexpr float kOutStep = 0.05f;

void ShowShuffleButton() {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (GUICardDeck* deck = mgr->GetCardDeck()) {
    deck->OnSuffleButtonActive(true);
    deck->NextCardActive();
  }
}
}  // namespace

void GCardStateHandsSuffle::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardHandsShuffle*>(owner));
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->OnResetCard();
  if (GUICardDeck* deck = mgr->GetCardDeck()) deck->OnSuffleButtonActive(false);
}

void GCardStateHandsSuffle::RecvState(const CardStateRecord& data) {
  HandsSuffle(RecordOf<NDCardAddToHands>(data, "HandsShuffle"));
}

void GCardStateHandsSuffle::HandsSuffle(const NDCardAddToHands* data) {
  // A null record changes nothing, and the state goes on waiting for the new hand.
  if (!data) return;
  m_RecvData = *data;
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->OnResetCard();
  m_SuffleCards.clear();
  if (GUICardHands* hands = mgr->GetCardHands()) {
    // Copied before ClearHandsAll, as the later steps find the old cards only through
    // m_SuffleCards.
    m_SuffleCards = hands->GetHands();
    hands->ClearHandsAll();
  }
  std::vector<CardNode> path = NodeOf(m_Owner ? m_Owner->m_HandsOutNode : engine::Ref<GUICardNode>(), 0);
  if (m_SuffleCards.empty() || path.empty()) {
    // Nothing to throw out: straight to the draw.
    HandsSuffleDeckInComplate(nullptr);
    return;
  }
  float d = path[0].Duration;
  // Index 0 starts last and flies longest, so its landing can stand for the whole hand. From a
  // node duration of 0.2 s, three cards take 0.25, 0.3 and 0.35 s for indexes 2, 1 and 0.
  for (size_t k = m_SuffleCards.size(); k-- > 0;) {
    d += kOutStep;
    path[0].Duration = d;
    if (GUICard* card = m_SuffleCards[k].Get()) {
      card->Move(path, k == 0 ? Done(&GCardStateHandsSuffle::HandsSuffleComplate) : nullptr);
      // Keeps a card that is on its way out from being touched.
      card->SetBoxCollier(false);
    }
  }
}

void GCardStateHandsSuffle::HandsSuffleComplate(GUICard* /*card*/) { HandsSuffleDeckIn(); }

void GCardStateHandsSuffle::HandsSuffleDeckIn() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // The full path this time, where HandsSuffle used its first node alone. The cards share it
  // unchanged, so the callback on index 0 again speaks for them all.
  const std::vector<CardNode>& out = PathOf(m_Owner ? m_Owner->m_HandsOutNode : engine::Ref<GUICardNode>());
  // These cards fly without a callback, so the next step depends on m_SuffleCards alone.
  for (const engine::Ref<GUICard>& card : mgr->GetHandsTemp()) {
    if (!card) continue;
    card->SetBoxCollier(false);
    card->MoveStart(out, nullptr);
  }
  mgr->ClearHandsTemp();
  for (size_t k = m_SuffleCards.size(); k-- > 0;) {
    if (GUICard* card = m_SuffleCards[k].Get()) {
      card->MoveStart(out, k == 0 ? Done(&GCardStateHandsSuffle::HandsSuffleDeckInComplate) : nullptr);
      card->SetBoxCollier(false);
    }
  }
}

void GCardStateHandsSuffle::HandsSuffleDeckInComplate(GUICard* /*card*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  // The pile must be refilled before the routine starts, because its loop runs only while
  // CardDeckCount is above zero.
  for (const engine::Ref<GUICard>& card : m_SuffleCards)
    if (card) mgr->AddDeckCard(card.Get());
  m_SuffleCards.clear();
  m_PulloutFullHandCoroutine = GUICardMgr::RunRoutine(PulloutFullHand());
}

engine::Routine GCardStateHandsSuffle::PulloutFullHand() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // A local copy, so a record stored in m_RecvData during the waits does not alter the list being
  // dealt.
  const std::vector<uint32_t> cards = m_RecvData.Cards;
  size_t i = 0;
  for (; i < cards.size() && mgr->CardDeckCount() > 0; ++i) {
    GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
    GUICard* card = mgr->GetDeckCardFirst();
    card->SetCardInfo(cards[i], mgr->MpModifiers);
    const bool last = i + 1 == cards.size();
    card->MoveStart(PathOf(m_Owner ? m_Owner->m_HandsShuffleNode : engine::Ref<GUICardNode>()),
                    last ? Done(&GCardStateHandsSuffle::FullHandComplate)
                         : Done(&GCardStateHandsSuffle::DeckoutComplate));
    mgr->RemoveDeckCard(card);
    if (GUICardDeck* deck = mgr->GetCardDeck()) deck->NextCardActive();
    co_await engine::WaitForSeconds{0.2f};
  }
  // With four ids and two cards in the pile, i stops at 2 and no card carries FullHandComplate. An
  // empty list skips the loop and ends here as well.
  if (cards.empty() || i < cards.size()) {
    // The last card never comes: back to rest with the shuffle button.
    mgr->ChangeHands();
    ShowShuffleButton();
  }
  co_await engine::NextFrame{};
}

void GCardStateHandsSuffle::DeckoutComplate(GUICard* card) {
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) hands->AddCard(card);
}

void GCardStateHandsSuffle::FullHandComplate(GUICard* card) {
  // Added first, so the hand is complete when the state changes.
  DeckoutComplate(card);
  GUICardMgr::Get()->ChangeHands();
  ShowShuffleButton();
}

void GCardStateHandsSuffle::Destory() { GUICardCoroutine::Get()->Stop(m_PulloutFullHandCoroutine); }
