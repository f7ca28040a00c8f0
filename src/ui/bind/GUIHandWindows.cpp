/*
 * Passes each call about the battle hand on to the card manager, and keeps nothing itself except
 * the list of hand listeners. A method picks one of two ways to the manager: Made, which creates
 * it on demand, or Present, which yields null so that the call falls away. That choice is part of
 * the behaviour, since swapping Made for Present would drop a record or event that comes before
 * the hand exists. Server records that open a new card state first call Change and then hand over
 * the record. Queries about the cards go through PresentHands and have a fixed answer for when
 * there is no hand.
 */
#include "ui/bind/GUIHandWindows.h"

#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardFullHandsExchange.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardMgr.h"

namespace {

// The manager, made when there is none yet.
GUICardMgr* Made() { return GUICardMgr::Get(); }
// The manager when there is one (none is made).
GUICardMgr* Present() { return GUICardMgr::GetIfSafe(); }

// The record as the hand's states take it: the record itself, or nothing.
// The hand's widget when there is a manager and a hand.
GUICardHands* PresentHands() {
  // Two things can be missing here, the manager and its hand, and both come back as null, so
  // callers need just one check.
  GUICardMgr* hand = Present();
  return hand ? hand->GetCardHands() : nullptr;
}

// Turns a null record into a default-constructed CardStateRecord, so RecvState can be called
// either way and the callers need no branch for null.
template <class Record>
CardStateRecord AsState(const Record* record) {
  return record ? CardStateRecord(*record) : CardStateRecord();
}

}  // namespace

void GUIHandWindows::Create() {
  if (GUICardMgr* hand = Made()) hand->Create();
}

void GUIHandWindows::Destroy() {
  if (GUICardMgr* hand = Made()) hand->Destroy();
}

void GUIHandWindows::Init() {
  if (GUICardMgr* hand = Made()) hand->Init();
}

void GUIHandWindows::SetHandsShuffleCount(int32_t count, int32_t maxCount) {
  if (GUICardMgr* hand = Made()) {
    // Both numbers are set together here. RecvCardShuffle later overwrites only the count, so the
    // maximum given here stays in force.
    hand->HandsShuffleCount = count;
    hand->HandsShuffleMaxCount = maxCount;
  }
}

void GUIHandWindows::DeckChoose() {
  if (GUICardMgr* hand = Made()) hand->DeckChoose();
}

void GUIHandWindows::Show() {
  if (GUICardMgr* hand = Present()) hand->Show();
}

void GUIHandWindows::Hide() {
  if (GUICardMgr* hand = Present()) hand->Hide();
}

void GUIHandWindows::OnVisible(bool visible) {
  if (GUICardMgr* hand = Made()) hand->OnVisible(visible);
}

void GUIHandWindows::SetTouchEnable(bool value) {
  if (GUICardMgr* hand = Present()) hand->SetTouchEnable(value);
}

void GUIHandWindows::OnSignalIn() {
  if (GUICardMgr* hand = Present()) hand->OnSignalIn();
}

void GUIHandWindows::OnSignalOut() {
  if (GUICardMgr* hand = Present()) hand->OnSignalOut();
}

void GUIHandWindows::SetHandsBoxCollier(bool value) {
  // The manager is made if needed, but its hand may still be null, and then the collider setting
  // is dropped rather than kept for later.
  GUICardMgr* hand = Made();
  if (GUICardHands* hands = hand ? hand->GetCardHands() : nullptr) hands->SetHandsBoxCollier(value);
}

void GUIHandWindows::ShowTacicsEffect() {
  if (GUICardMgr* hand = Made()) hand->ShowTacicsEffect();
}

void GUIHandWindows::HideTacicsEffect() {
  if (GUICardMgr* hand = Made()) hand->HideTacicsEffect();
}

void GUIHandWindows::OnResetCard() {
  if (GUICardMgr* hand = Made()) hand->OnResetCard();
}

void GUIHandWindows::DestroyDeckCard() {
  if (GUICardMgr* hand = Made()) hand->DestroyDeckCard();
}

void GUIHandWindows::DestroyHandsCard() {
  if (GUICardMgr* hand = Made()) hand->DestroyHandsCard();
}

// --- the hand's cards

std::optional<std::vector<HandCard>> GUIHandWindows::HandCards() {
  GUICardHands* hands = PresentHands();
  // No value means there is no manager or no hand, while an empty vector means a hand that holds
  // no cards. Callers can tell the two apart.
  if (!hands) return std::nullopt;
  std::vector<HandCard> out;
  const auto& held = hands->GetHands();
  out.reserve(held.size());
  for (size_t i = 0; i < held.size(); ++i) {
    HandCard card;
    // The slot is the index in the hand's own list and is set before the object is looked at. With
    // a card, a dead entry and a card, the result has three entries with slots 0, 1 and 2, and
    // entry 1 keeps the defaults of HandCard for the rest. Skipping dead entries would break the
    // match between position and slot.
    card.slot = static_cast<int32_t>(i);
    if (const GUICard* object = held[i].Get()) {
      card.objectId = object->GetInstanceID();
      card.cardId = object->CardID;
      // A card can lack its table row. The cost and condition are filled only together with
      // hasRow, so read them only when hasRow is true.
      if (const DBC_Card* row = object->CardMDB) {
        card.hasRow = true;
        card.consumeMp = row->ConsumeMP;
        card.condition = row->CardCondition;
      }
      card.autoValid = object->IsAutoVaildCard();
    }
    out.push_back(card);
  }
  return out;
}

bool GUIHandWindows::IsDisableCards() {
  GUICardMgr* hand = Present();
  // No manager counts as disabled, so a caller that asks before the hand exists is told that cards
  // can't be played.
  return !hand || hand->IsDisableCards();
}

int32_t GUIHandWindows::GetCurrentMP() {
  GUICardMgr* hand = Present();
  return hand ? hand->GetCurrentMP() : 0;
}

// Finds the card by the instance id that HandCards reported, not by its card id, so two copies of
// the same card stay distinct. An id of 0, or one no longer in the hand, does nothing.
void GUIHandWindows::UseCard(int32_t objectId) {
  GUICardHands* hands = PresentHands();
  if (!hands || objectId == 0) return;
  for (const auto& held : hands->GetHands())
    if (GUICard* card = held.Get(); card && card->GetInstanceID() == objectId) {
      hands->OnUseCard(card);
      // Leaving right after OnUseCard means the loop never goes back to the list, which matters if
      // using the card changes the hand.
      return;
    }
}

void GUIHandWindows::PulloutCard(uint32_t cardId, uint32_t nextCardId) {
  GUICardMgr* hand = Present();
  // Pullout takes a list of card ids, so the single id is wrapped in a vector of one. The routine
  // it returns is handed to RunRoutine.
  if (GUICardDeck* deck = hand ? hand->GetCardDeck() : nullptr)
    GUICardMgr::RunRoutine(deck->Pullout(std::vector<uint32_t>{cardId}, nextCardId, false));
}

bool GUIHandWindows::IsHandShown() {
  GUICardMgr* hand = Present();
  // Both flags have to agree: the hand must be visible and must not be marked as out. Without a
  // manager the answer is false.
  return hand && !hand->bHandsOut && hand->bVisible;
}

// Returns an id for RemoveHandListener, or 0 when there is no hand or the listener is empty. Ids
// start at 1 and are not reused: if the first listener gets 1 and is removed, the next one still
// gets 2.
int32_t GUIHandWindows::AddHandListener(std::function<void(eHandEvent)> listener) {
  GUICardHands* hands = PresentHands();
  if (!hands || !listener) return 0;
  // The hand raises its events by name, and this wrapper turns two of those names into eHandEvent
  // values and ignores the others. The comparison is exact, so the spelling of these strings has
  // to stay as it is.
  Handler handler([listener = std::move(listener)](const std::string& name, const ObjectArray&) {
    if (name == "ReadyPulloutComplate")
      listener(eHandEvent::ReadyPulloutComplete);
    else if (name == "OnUseCard")
      listener(eHandEvent::UseCard);
  });
  // Subscribe first, then move the handler into the list. The other order would add a moved-from
  // handler to the hand. The stored one is what RemoveHandListener later passes to the -=
  // operator.
  hands->CallBackFunc += handler;
  const int32_t id = m_NextListenerId++;
  m_Listeners.emplace_back(id, std::move(handler));
  return id;
}

void GUIHandWindows::RemoveHandListener(int32_t listenerId) {
  for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it)
    if (it->first == listenerId) {
      if (GUICardHands* hands = PresentHands()) hands->CallBackFunc -= it->second;
      // The entry goes even when the hand is already gone and there is nothing to unsubscribe
      // from. Erasing invalidates the iterator, so the method returns at once.
      m_Listeners.erase(it);
      return;
    }
}

// --- the server's records

void GUIHandWindows::RecvGameCardList(const NDGameCardList& recv) {
  if (GUICardMgr* hand = Made()) hand->RecvGameCardList(recv);
}

void GUIHandWindows::OnShuffleBegin() {
  if (GUICardMgr* hand = Made()) hand->OnShuffleBegin();
}

void GUIHandWindows::RecvGameStart() {
  if (GUICardMgr* hand = Made()) hand->RecvGameStart();
}

void GUIHandWindows::RecvCardAddHands(const NDCardAddToHands& recv) {
  if (GUICardMgr* hand = Made()) hand->RecvCardAddHands(recv);
}

void GUIHandWindows::RecvCardUse(const NDCardUse& recv) {
  // Uses RecvState without a Change before it, so the record goes in without this method switching
  // the card state.
  if (GUICardMgr* hand = Made()) hand->RecvState(recv);
}

void GUIHandWindows::RecvCardUseRefused() {
  if (GUICardMgr* hand = Made()) hand->RecvCardUseRefused();
}

void GUIHandWindows::RecvCardFullHand(const NDCardFullHand* recv) {
  GUICardMgr* hand = Made();
  if (!hand) return;
  // Only a real record switches the state, to the exchange or to the plain full hand. A null
  // record leaves the state alone and still reaches RecvState as an empty one.
  if (recv) {
    if (recv->IsExchange)
      hand->Change(eCardState::FullHandsExchange, hand->GetCardFullHandsExchange());
    else
      hand->Change(eCardState::FullHand, hand->GetCardDeck());
  }
  hand->RecvState(AsState(recv));
}

void GUIHandWindows::RecvCardChase(const NDCardChaseShow* recv, bool autoChase) {
  GUICardMgr* hand = Made();
  if (!hand) return;
  // Unlike RecvCardFullHand, this switches the state even when the record is null. The switch
  // comes before RecvState so that the record arrives after the chase state has been requested.
  hand->Change(autoChase ? eCardState::AutoChase : eCardState::Chase, hand->GetCardChase());
  hand->RecvState(AsState(recv));
}

void GUIHandWindows::RecvCardIgnoreMp(const NDCardIgnoreMp* recv) {
  GUICardMgr* hand = Made();
  if (!hand) return;
  // This state is entered with a null widget, where the other Change calls here pass one taken
  // from the manager.
  hand->Change(eCardState::IgnoreMp, nullptr);
  hand->RecvState(AsState(recv));
}

void GUIHandWindows::RecvCardShuffle(const NDCardShuffle& recv) {
  GUICardMgr* hand = Made();
  if (!hand) return;
  // The count is stored before the switch so that it is already current when the shuffle state
  // begins. Nothing is passed to RecvState here.
  hand->HandsShuffleCount = recv.ShuffleCount;
  hand->Change(eCardState::HandsShuffle, hand->GetCardHandsSuffle());
}

void GUIHandWindows::RecvRecallCard(const NDCardReCall& recv) {
  if (GUICardMgr* hand = Made()) hand->RecvRecallCard(recv);
}

void GUIHandWindows::RecvMpMod(const NDCardMpMod& recv) {
  if (GUICardMgr* hand = Made()) hand->RecvMpMod(recv);
}

void GUIHandWindows::RecvCardBlockMod(const NDCardBlock& recv) {
  if (GUICardMgr* hand = Made()) hand->RecvCardBlockMod(recv);
}

// --- the avatar and the battle's events

#define G_HAND_EVENT(Name, Which) \
  void GUIHandWindows::Name() {   \
    if (GUICardMgr* hand = Which()) hand->Name(); \
  }
// Each line below defines a method that calls the manager's method of the same name. The second
// argument picks the access: events from OnDead to OnCastingEnd create the manager when needed,
// while those from OnPhaseStart on are skipped without one.
G_HAND_EVENT(OnDead, Made)
G_HAND_EVENT(OnSpawn, Made)
G_HAND_EVENT(OnRevive, Made)
G_HAND_EVENT(OnSignalHandDown, Made)
G_HAND_EVENT(OnSignalHandUp, Made)
G_HAND_EVENT(OnCastingStart, Made)
G_HAND_EVENT(OnCastingEnd, Made)
G_HAND_EVENT(OnPhaseStart, Present)
G_HAND_EVENT(OnPhaseEnd, Present)
G_HAND_EVENT(OnCutSceneStart, Present)
G_HAND_EVENT(OnCutSceneEnd, Present)
G_HAND_EVENT(OnBossResetPosStart, Present)
G_HAND_EVENT(OnBossResetPosEnd, Present)
G_HAND_EVENT(OnDialogStart, Present)
G_HAND_EVENT(OnDialogEnd, Present)
G_HAND_EVENT(OnPlayerResetPosStart, Present)
G_HAND_EVENT(OnPlayerResetPosEnd, Present)
#undef G_HAND_EVENT

void GUIHandWindows::OnChangeHp(int32_t hp) {
  if (GUICardMgr* hand = Made()) hand->OnChangeHp(hp);
}

void GUIHandWindows::OnChangeMp(int32_t mp) {
  if (GUICardMgr* hand = Made()) hand->OnChangeMp(mp);
}

void GUIHandWindows::OnUpdateRaction(bool canCardUse) {
  if (GUICardMgr* hand = Made()) hand->OnUpdateRaction(canCardUse);
}
