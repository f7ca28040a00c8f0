#pragma once
// GHandWindows: what the game asks of the battle hand's window (the card
// window of a combat field, its pile, its hand and its rows), one operation per
// request, with protocol records, described records or plain values for
// parameters and answers; it never names a widget (a card is named by its
// object's id). The interface layer implements it (ui/bind/GUIHandWindows,
// over the hand manager) and binds it at start-up (RegisterWidgetHooks). Its
// own bodies are the neutral default: they do nothing.
//
// The server's records of a card reach the hand's current state; a record
// that did not read is handed over as null (the state then ignores it, with a
// warning, as it does any record it does not take).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/GBoundInterface.h"

struct NDCardAddToHands;
struct NDCardBlock;
struct NDCardChaseShow;
struct NDCardFullHand;
struct NDCardIgnoreMp;
struct NDCardMpMod;
struct NDCardReCall;
struct NDCardShuffle;
struct NDCardUse;
struct NDGameCardList;

// One card of the hand as the game reads it, in hand order (`slot` 0 is the
// leftmost). `objectId` names the card object for the whole run (a card
// object's id is never reused); 0 stands for a card object already gone
// that the hand still lists (it has no row). `consumeMp` and `condition` are
// the card row's MP cost (before the MP modifiers) and CardCondition.
// `autoValid`: the card may be played automatically now (it is affordable as
// the hand reckons it, and not the card being dragged while the automatic
// play runs).
struct HandCard {
  int32_t objectId = 0;
  int32_t slot = 0;
  uint32_t cardId = 0;
  bool hasRow = false;
  int32_t consumeMp = 0;
  int32_t condition = 0;
  bool autoValid = false;
};
BOOST_DESCRIBE_STRUCT(HandCard, (), (objectId, slot, cardId, hasRow, consumeMp, condition, autoValid))

// What the hand tells a listener: the deal of the battle's start has put its
// last card into the hand; a card of the hand is being played.
enum class eHandEvent : int32_t { ReadyPulloutComplete, UseCard };

class GHandWindows : public GBoundInterface<GHandWindows> {
 public:
  virtual ~GHandWindows() = default;

  // --- the window's life in a combat field
  // Opens the card window (the field begins) and closes it (the field ends).
  virtual void Create() {}
  virtual void Destroy() {}
  // Starts a battle's hand afresh (counts, modifiers, flags).
  virtual void Init() {}
  // The tutorial's own hand-shuffle counts, after Init.
  virtual void SetHandsShuffleCount(int32_t /*count*/, int32_t /*maxCount*/) {}
  // Sends the deck chosen for the battle (or the default one).
  virtual void DeckChoose() {}
  virtual void Show() {}
  virtual void Hide() {}
  // Fades the window out or in (alpha), the hand with it.
  virtual void OnVisible(bool /*visible*/) {}
  virtual void SetTouchEnable(bool /*value*/) {}
  // The hand slides in or out.
  virtual void OnSignalIn() {}
  virtual void OnSignalOut() {}
  // The hand's touch area on or off.
  virtual void SetHandsBoxCollier(bool /*value*/) {}
  // The faction effect of the hand shown (as the hand is) or hidden.
  virtual void ShowTacicsEffect() {}
  virtual void HideTacicsEffect() {}
  // The selected card let go.
  virtual void OnResetCard() {}
  // The card objects of the pile and of the hand destroyed (the game's end).
  virtual void DestroyDeckCard() {}
  virtual void DestroyHandsCard() {}

  // --- the hand's cards, for the automatic play and the lessons
  // The cards of the hand, left to right; none while there is no hand.
  virtual std::optional<std::vector<HandCard>> HandCards() { return std::nullopt; }
  // No card may be played now (no hand, not at rest in the hand, or a reason
  // holds the cards).
  virtual bool IsDisableCards() { return true; }
  // The avatar's MP as the hand last heard it (0 without a hand).
  virtual int32_t GetCurrentMP() { return 0; }
  // Plays the hand's card as a player's release does; nothing when the card
  // is not in the hand.
  virtual void UseCard(int32_t /*objectId*/) {}
  // Draws the card `cardId` from the pile into the hand, the pile's next card
  // becoming `nextCardId` (a scripted draw, with no server record).
  virtual void PulloutCard(uint32_t /*cardId*/, uint32_t /*nextCardId*/) {}
  // The hand stands in view: there, visible and not slid out.
  virtual bool IsHandShown() { return false; }
  // Tells `listener` the hand's events until RemoveHandListener; the answer
  // names the listener (0: there is no hand to listen to, nothing was added).
  virtual int32_t AddHandListener(std::function<void(eHandEvent)> /*listener*/) { return 0; }
  // Stops telling the listener (nothing for 0 or one already removed).
  virtual void RemoveHandListener(int32_t /*listenerId*/) {}

  // --- the server's records
  virtual void RecvGameCardList(const NDGameCardList& /*recv*/) {}
  // The start of the battle's shuffle (the pile's cards dealt).
  virtual void OnShuffleBegin() {}
  virtual void RecvGameStart() {}
  virtual void RecvCardAddHands(const NDCardAddToHands& /*recv*/) {}
  virtual void RecvCardUse(const NDCardUse& /*recv*/) {}
  // The server refused the card use in flight.
  virtual void RecvCardUseRefused() {}
  virtual void RecvCardFullHand(const NDCardFullHand* /*recv*/) {}
  // A chase's cards; `autoChase` when the automatic play picks one.
  virtual void RecvCardChase(const NDCardChaseShow* /*recv*/, bool /*autoChase*/) {}
  virtual void RecvCardIgnoreMp(const NDCardIgnoreMp* /*recv*/) {}
  virtual void RecvCardShuffle(const NDCardShuffle& /*recv*/) {}
  virtual void RecvRecallCard(const NDCardReCall& /*recv*/) {}
  virtual void RecvMpMod(const NDCardMpMod& /*recv*/) {}
  virtual void RecvCardBlockMod(const NDCardBlock& /*recv*/) {}

  // --- the avatar and the battle's events: what may play a card
  virtual void OnChangeHp(int32_t /*hp*/) {}
  virtual void OnChangeMp(int32_t /*mp*/) {}
  virtual void OnUpdateRaction(bool /*canCardUse*/) {}
  virtual void OnDead() {}
  virtual void OnSpawn() {}
  virtual void OnRevive() {}
  virtual void OnSignalHandDown() {}
  virtual void OnSignalHandUp() {}
  virtual void OnCastingStart() {}
  virtual void OnCastingEnd() {}
  virtual void OnPhaseStart() {}
  virtual void OnPhaseEnd() {}
  virtual void OnCutSceneStart() {}
  virtual void OnCutSceneEnd() {}
  virtual void OnBossResetPosStart() {}
  virtual void OnBossResetPosEnd() {}
  virtual void OnDialogStart() {}
  virtual void OnDialogEnd() {}
  virtual void OnPlayerResetPosStart() {}
  virtual void OnPlayerResetPosEnd() {}
};
