/*
 * Runs the battle hand as a state machine and links it to the hand's widgets. Init builds the
 * states, enters None and then initialises the widgets; after that Change switches states, Update
 * drives the current one and RecvState passes it server records. Added cards take their own path
 * through RecvCardAdd, which chooses between the current state, the recall widget and the deck.
 * Widget links may be empty and are tested before use.
 */
#include "ui/cards/hand/GUI3DCard.h"

#include "engine/Transform.h"
#include "startup/GMainModeMgr.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardFullHandsExchange.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardLeftName.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardOutList.h"
#include "ui/cards/hand/GUICardPreview.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/GUICardUsed.h"
#include "ui/cards/hand/states/GCardStateAutoChase.h"
#include "ui/cards/hand/states/GCardStateFullHand.h"
#include "ui/cards/hand/states/GCardStateFullHandsExchange.h"
#include "ui/cards/hand/states/GCardStateHands.h"
#include "ui/cards/hand/states/GCardStateHandsSuffle.h"
#include "ui/cards/hand/states/GCardStateIgnoreMp.h"
#include "ui/cards/hand/states/GCardStateInitDeck.h"
#include "ui/cards/hand/states/GCardStateNone.h"
#include "ui/cards/hand/states/GCardStateQuickReturn.h"
#include "ui/cards/hand/states/GCardStateRecall.h"
#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "ui/cards/hand/states/GCardStateUsed.h"
#include "ui/cards/hand/states/GTutorialCardStates.h"
#include "ui/hud/GUIShuffle.h"

void GUI3DCard::Init() {
  // Comes before the AddState calls, so that a second Init fills the table anew.
  Unregister();
  // The objects made here are used again on each entry, so what a state keeps lasts until its own
  // code resets it.
  AddState<GCardStateNone>(eCardState::None);
  AddState<GCardStateQuickReturn>(eCardState::QuickReturn);
  AddState<GCardStateChase>(eCardState::Chase);
  AddState<GCardStateAutoChase>(eCardState::AutoChase);
  AddState<GCardStateInitDeck>(eCardState::InitDeck);
  AddState<GCardStateFullHand>(eCardState::FullHand);
  AddState<GCardStateFullHandsExchange>(eCardState::FullHandsExchange);
  AddState<GCardStateIgnoreMp>(eCardState::IgnoreMp);
  AddState<GCardStateShuffle>(eCardState::Shuffle);
  AddState<GCardStateHands>(eCardState::Hands);
  AddState<GCardStateHandsSuffle>(eCardState::HandsShuffle);
  AddState<GCardStateUsed>(eCardState::Used);
  AddState<GCardStateRecall>(eCardState::RecallCard);
  // The tutorial's own variants come from the tutorial, when it has them.
  for (eCardState s : {eCardState::TutorialInitDeck, eCardState::TutorialShuffle, eCardState::TutorialUsed})
    AddState(s, NewTutorialCardState(static_cast<int32_t>(s)));
  // None becomes current before the widgets are initialised, with no owner and an empty argument.
  Change(eCardState::None, nullptr, CardStateArg());

  if (m_CardBaseList) m_CardBaseList->Init();
  if (m_CardDeck) m_CardDeck->Init();
  if (m_CardHands) m_CardHands->Init();
  if (m_Suffle) m_Suffle->Init();
  if (m_CardUsed) m_CardUsed->Init();
  if (m_CardChase) m_CardChase->Init();
  if (m_CardOutList) m_CardOutList->Init();
  if (m_CardFullHandsExchange) m_CardFullHandsExchange->Init();
  if (m_CardHandsSuffle) m_CardHandsSuffle->Init();
  if (m_LongTabPreview) m_LongTabPreview->Init();
  if (m_CardName) m_CardName->Init();
  if (m_CardRecall) m_CardRecall->Init();
}

void GUI3DCard::Change(eCardState NewState, engine::Component* owner, const CardStateArg& arg) {
  // Both callbacks capture by reference, so they must run within this call and not be kept.
  m_States.Change(
      NewState, [](GCardState& old) { old.OnEnd(); }, [&](GCardState& next) { next.OnBegin(owner, arg); });
}

void GUI3DCard::RecvState(const CardStateRecord& data) {
  if (GCardState* state = GetState()) state->RecvState(data);
}

// The current state type decides who takes the cards. Hand shuffle, recall and the two chase
// states are waiting for this answer and return early; otherwise the cards are newly created or
// drawn from the deck.
void GUI3DCard::RecvCardAdd(const NDCardAddToHands& recv) {
  GCardState* current = GetState();
  switch (GetStateType()) {
    case eCardState::HandsShuffle:
      if (current) current->RecvState(recv);
      return;
    case eCardState::RecallCard:
      if (m_CardRecall) m_CardRecall->Pullout(recv);
      return;
    case eCardState::Chase:
    case eCardState::AutoChase:
      // A chase takes exactly one card: {57} passes 57, while an empty list or {57, 58} passes 0.
      if (current) current->RecvSelectOne(recv.Cards.size() == 1 ? recv.Cards[0] : 0);
      return;
    default:
      break;
  }
  if (recv.IsCreated) {
    GUICardMgr* mgr = GUICardMgr::Get();
    // The change comes first, so that the record meets QuickReturn and not the state that was
    // current before.
    mgr->Change(eCardState::QuickReturn, m_CardOutList.Get());
    mgr->RecvState(recv);
  } else if (m_CardDeck) {
    m_CardDeck->Pullout(recv);
  }
}

void GUI3DCard::RecvGameStart() {
  if (GMainModeMgr::IsSafe()) GMainModeMgr::Get()->OnBattleFieldPlay();
}

void GUI3DCard::AddDeckCard(GUICard* card) {
  if (m_CardDeck) m_CardDeck->SetParent(card);
}

// Input counts as enabled while the cover is inactive. Without a cover this is always true, and
// SetEnable has no effect.
bool GUI3DCard::GetEnable() const { return !m_CoverTouchArea || !m_CoverTouchArea->activeSelf(); }

void GUI3DCard::SetEnable(bool value) {
  if (m_CoverTouchArea) m_CoverTouchArea->SetActive(!value);
}

// Signed distance along world x: markers at 1.0 and 1.5 give 0.5, and swapped ones give -0.5. The
// result is 0 when either marker is absent.
float GUI3DCard::GetCardOffset() const {
  if (!m_CardOffset01 || !m_CardOffset02) return 0.0f;
  return m_CardOffset02->position().x - m_CardOffset01->position().x;
}

// The same distance before the parent's scale. Under a shared, unrotated parent scaled by 0.5, a
// local offset of 100 is 50 in world units, so the two results must not be mixed.
float GUI3DCard::GetCardLocalOffset() const {
  if (!m_CardOffset01 || !m_CardOffset02) return 0.0f;
  return m_CardOffset02->localPosition().x - m_CardOffset01->localPosition().x;
}

void GUI3DCard::OnDestory() {
  // Goes through the whole table, not just the current state, because a state left earlier may
  // still have routines running.
  m_States.ForEach([](eCardState, GCardState& state) { state.Destory(); });
}

void GUI3DCard::Update() {
  // Only the current state gets the frame; the test covers a frame without one.
  if (GCardState* state = GetState()) state->Update();
}
