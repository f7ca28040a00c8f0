/*
 * Plays the shuffle as a group of three tasks, each of which calls back into a routine of this
 * state: StartCardMix, StartMixRotate, then MoveCardDeck. The mix collects new cards in
 * m_CardList, and the deck move hands them to the draw pile and empties the list. m_SuffleStep
 * ends the mixing loop, so whatever finishes or gives up the mix has to move it on from Mix. When
 * the group completes, the manager changes to InitDeck.
 */
#include "cards/hand/states/GCardStateShuffle.h"

#include "cards/hand/GUICard.h"
#include "cards/hand/GUICardBaseList.h"
#include "cards/hand/GUICardDeck.h"
#include "cards/hand/GUICardMgr.h"
#include "cards/hand/tasks/GTask_MixCard.h"
#include "cards/hand/tasks/GTask_MixRotate.h"
#include "cards/hand/tasks/GTask_MoveCardDeck.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GTaskMgr.h"
#include "engine/widgets/Panel.h"

namespace {
const std::vector<CardNode>& ShufflePath(engine::GameObject* shuffle, int32_t path) {
  // Static because the function returns a reference, which to a local vector would dangle.
  static const std::vector<CardNode> kNone;
  GUICardNode* node = GSeams::HUD().GetShuffleNode(shuffle, path);
  return node ? node->m_CardNode : kNone;
}
}  // namespace

void GCardStateShuffle::OnBegin(engine::Component* owner, const std::any& /*arg*/) {
  // StartCardMix loops only while the step is Mix, so a value left from an earlier shuffle would
  // skip the mixing.
  m_SuffleStep = eCardShuffleStep::Mix;
  m_Owner.Reset(owner ? owner->gameObject() : GUICardMgr::Get()->GetSuffle());
  GUICardMgr::Get()->OnResetCard();
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("GUISuffle_OnBegin", nullptr);
  if (!group || !group->Begin()) return;
  group->AddTaskAtLast(std::make_shared<GTask_MixCard>(this));
  group->AddTaskAtLast(std::make_shared<GTask_MixRotate>(this));
  group->AddTaskAtLast(std::make_shared<GTask_MoveCardDeck>(this));
  group->Play([this] { OnTaskComplete(); });
}

void GCardStateShuffle::OnTaskComplete() {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->Change(eCardState::InitDeck, mgr->GetCardDeck(), mgr->StartPulloutCards);
}

engine::Routine GCardStateShuffle::StartCardMix() {
  GUICardMgr::PlayUISound("SO_Ui_Card_Suffle_01");
  // The loop outlasts the making of cards: once the list is full MixCrad returns at once, and the
  // wait goes on until the last card's callback changes the step.
  while (m_SuffleStep == eCardShuffleStep::Mix) {
    MixCrad();
    co_await engine::WaitForSeconds{0.1f};
  }
}

void GCardStateShuffle::MixCrad() {
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICardDeck* deck = mgr->GetCardDeck();
  if (!deck || !deck->gameObject()->GetComponent<engine::Panel>()) {
    // Nothing can be made: the pile is dealt from as it is rather than waiting.
    GLog::LogWarning("GCardStateShuffle: the draw pile has no panel; the shuffle goes on without cards");
    m_SuffleStep = eCardShuffleStep::MixRotate;
    return;
  }
  GUICardBaseList* base = mgr->GetCardBaseList();
  engine::GameObject* parent = base ? base->gameObject() : nullptr;
  // Up to two cards leave per call, one on path 0 and one on path 1. With MaxCardCount 5 the calls
  // add 2, 2 and 1, and the fifth card, on path 0, carries the callback that ends the mix.
  for (int32_t side = 0; side < 2; ++side) {
    if (static_cast<int32_t>(m_CardList.size()) >= mgr->MaxCardCount) return;
    GUICard* card = mgr->NewCard(parent);
    if (!card) continue;
    card->SetBoxCollier(false);
    m_CardList.emplace_back(card);
    const bool last = static_cast<int32_t>(m_CardList.size()) >= mgr->MaxCardCount;
    card->MoveStart(ShufflePath(m_Owner.Get(), side), last ? Done(&GCardStateShuffle::OnCardMixComplate) : nullptr);
    if (last) return;
  }
}

void GCardStateShuffle::OnCardMixComplate(GUICard* /*card*/) { m_SuffleStep = eCardShuffleStep::MixRotate; }

engine::Routine GCardStateShuffle::StartMixRotate() {
  GSeams::HUD().OnCreateSuffleEffect(m_Owner.Get());
  co_await engine::WaitForSeconds{0.5f};
}

engine::Routine GCardStateShuffle::MoveCardDeck() {
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICardDeck* deck = mgr->GetCardDeck();
  if (deck) deck->OnDeckIn();
  // The pile has to receive the cards before the list is cleared and before the first deck card is
  // looked up below.
  for (const engine::Ref<GUICard>& card : m_CardList)
    if (card) mgr->AddDeckCard(card.Get());
  m_CardList.clear();
  GUICardMgr::PlayUISound("SO_Ui_Card_Set_Deck_01");
  // The whole pile is hidden first, then its first card alone is shown and sent along path 2.
  mgr->DeckCardAllActive(false);
  if (GUICard* first = mgr->GetDeckCardFirst()) {
    first->SetCardActive(true);
    first->MoveStart(ShufflePath(m_Owner.Get(), 2), Done(&GCardStateShuffle::OnInitDockComplate));
  }
  co_await engine::WaitForSeconds{1.0f};
}
