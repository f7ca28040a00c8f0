/*
 * Deals the start hand in a chain that leaves this state and comes back to it. OnBegin takes the
 * card ids out of the state argument and gives them to a GTask_GameReadyPullout, whose routine is
 * StartGameReadyPullout below. That routine launches the cards one by one without waiting for a
 * flight, so what happens on landing is left to two callbacks: the last card gets
 * ReadyPulloutComplate, the others DeckoutComplate.
 */
#include "ui/cards/hand/states/GCardStateInitDeck.h"

#include "core/GTaskMgr.h"
#include "engine/GameObject.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/tasks/GTask_GameReadyPullout.h"

void GCardStateInitDeck::OnBegin(engine::Component* owner, const CardStateArg& arg) {
  m_Owner.Reset(dynamic_cast<GUICardDeck*>(owner));
  const auto* cards = std::get_if<std::vector<uint32_t>>(&arg);
  if (!cards) {
    OnTaskComplete();
    return;
  }
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("GUICardDeck_OnBegin", nullptr);
  if (!group || !group->Begin()) return;
  group->AddTaskAtLast(std::make_shared<GTask_GameReadyPullout>(this, *cards));
  group->Play([this] { OnTaskComplete(); });
}

void GCardStateInitDeck::OnTaskComplete() { GUICardMgr::Get()->ChangeHands(); }

// The ids are taken by value, so the coroutine keeps its own list across its waits.
engine::Routine GCardStateInitDeck::StartGameReadyPullout(std::vector<uint32_t> cards) {
  GUICardMgr* mgr = GUICardMgr::Get();
  for (size_t i = 0; i < cards.size(); ++i) {
    GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
    GUICard* card = mgr->GetDeckCardFirst();
    if (!card) {
      // A pile smaller than the start hand: the card is made, as a draw from an empty pile does.
      GUICardBaseList* base = mgr->GetCardBaseList();
      card = mgr->NewCard(base ? base->gameObject() : nullptr);
    }
    if (card) {
      card->SetCardInfo(cards[i], mgr->MpModifiers);
      // With five ids, i = 4 is the last one (4 + 1 == 5), and only its landing reports the deal
      // as finished and turns the shuffle button on.
      const bool last = i + 1 == cards.size();
      card->MoveStart(PathOf(m_Owner ? m_Owner->m_PulloutNode : engine::Ref<GUICardNode>()),
                      last ? Done(&GCardStateInitDeck::ReadyPulloutComplate)
                           : Done(&GCardStateInitDeck::DeckoutComplate));
      // Taken off the pile at launch, not on landing, because the next card is drawn while this
      // one is still flying.
      mgr->RemoveDeckCard(card);
      if (m_Owner) m_Owner->NextCardActive();
    }
    co_await engine::WaitForSeconds{0.5f};
  }
  co_await engine::NextFrame{};
}

void GCardStateInitDeck::DeckoutComplate(GUICard* card) {
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) hands->AddCard(card);
  card->SetCardActive(true);
}

void GCardStateInitDeck::ReadyPulloutComplate(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICardHands* hands = mgr->GetCardHands();
  if (hands) {
    hands->AddCard(card);
    hands->CallBackFunc.Invoke("ReadyPulloutComplate", {});
  }
  if (GUICardDeck* deck = mgr->GetCardDeck()) {
    deck->RefreshInfo();
    deck->OnSuffleButtonActive(true);
  }
  card->SetCardActive(true);
}
