/*
 * Runs the shuffle as three tasks that call back into this state one after another: StartCardMix,
 * StartMixRotate and MoveCardDeck. The mix collects its new cards in m_CardList, and MoveCardDeck
 * passes them to the manager's draw pile and empties the list. m_SuffleStep is what ends the mix:
 * the loop runs until the landing of the last card, or a missing deck panel, moves it on. When the
 * group is done, OnTaskComplete enters InitDeck with the ids to deal.
 */
#include "ui/cards/hand/states/GCardStateShuffle.h"

#include "core/GLog.h"
#include "core/GTaskMgr.h"
#include "engine/widgets/Panel.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/tasks/GTask_MixCard.h"
#include "ui/cards/hand/tasks/GTask_MixRotate.h"
#include "ui/cards/hand/tasks/GTask_MoveCardDeck.h"
#include "ui/hud/GUIShuffle.h"

namespace {
// The path of a shuffle widget's anchor, empty without the widget.
const std::vector<CardNode>& ShufflePath(const GUIShuffle* shuffle, engine::Ref<GUICardNode> GUIShuffle::*anchor) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<CardNode> kNone;
  return shuffle ? PathOf(shuffle->*anchor) : kNone;
}
}  // namespace

void GCardStateShuffle::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  // Set on each entry, since the previous shuffle left it at MixRotate and the mix loop would then
  // end without making a card.
  m_SuffleStep = eCardShuffleStep::Mix;
  auto* shuffle = dynamic_cast<GUIShuffle*>(owner);
  // An owner of another type, or none, is replaced by the manager's own shuffle widget.
  m_Owner.Reset(shuffle ? shuffle : GUICardMgr::Get()->GetSuffle());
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
  // StartPulloutCards travels as the state argument, from which InitDeck reads the ids to deal.
  mgr->Change(eCardState::InitDeck, mgr->GetCardDeck(), mgr->StartPulloutCards);
}

engine::Routine GCardStateShuffle::StartCardMix() {
  GUICardMgr::PlayUISound("SO_Ui_Card_Suffle_01");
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
  // A step makes one card for the left and one for the right. With a MaxCardCount of 5 the steps
  // make 2, 2 and 1 cards, the odd one on the left.
  for (int32_t side = 0; side < 2; ++side) {
    // StartCardMix keeps calling while the last card is in flight, and this check keeps those
    // calls from making more cards.
    if (static_cast<int32_t>(m_CardList.size()) >= mgr->MaxCardCount) return;
    GUICard* card = mgr->NewCard(parent);
    if (!card) continue;
    card->SetBoxCollier(false);
    m_CardList.emplace_back(card);
    // Only the card that fills the list gets the callback, so the mix ends once, when that card
    // lands.
    const bool last = static_cast<int32_t>(m_CardList.size()) >= mgr->MaxCardCount;
    card->MoveStart(ShufflePath(m_Owner.Get(), side == 0 ? &GUIShuffle::m_MixLeftNode : &GUIShuffle::m_MixRightNode),
                    last ? Done(&GCardStateShuffle::OnCardMixComplate) : nullptr);
    if (last) return;
  }
}

void GCardStateShuffle::OnCardMixComplate(GUICard* /*card*/) { m_SuffleStep = eCardShuffleStep::MixRotate; }

engine::Routine GCardStateShuffle::StartMixRotate() {
  if (GUIShuffle* shuffle = m_Owner.Get()) shuffle->OnCreateSuffleEffect();
  co_await engine::WaitForSeconds{0.5f};
}

engine::Routine GCardStateShuffle::MoveCardDeck() {
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICardDeck* deck = mgr->GetCardDeck();
  if (deck) deck->OnDeckIn();
  for (const engine::Ref<GUICard>& card : m_CardList)
    if (card) mgr->AddDeckCard(card.Get());
  // The pile has the cards now; an emptied list lets the next shuffle count from zero again.
  m_CardList.clear();
  GUICardMgr::PlayUISound("SO_Ui_Card_Set_Deck_01");
  // The whole pile is hidden and then only its first card is shown, so a single card flies to the
  // deck in place of all of them.
  mgr->DeckCardAllActive(false);
  if (GUICard* first = mgr->GetDeckCardFirst()) {
    first->SetCardActive(true);
    first->MoveStart(ShufflePath(m_Owner.Get(), &GUIShuffle::m_CardDeckNode),
                     Done(&GCardStateShuffle::OnInitDockComplate));
  }
  // A fixed time for the flight: the landing callback is empty, so nothing else ends this task.
  co_await engine::WaitForSeconds{1.0f};
}
