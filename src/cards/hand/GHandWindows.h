#pragma once
// GHandWindows: what the game asks of the battle hand's window (the card
// window of a combat field, its pile, its hand and its rows), one operation per
// request, with protocol records or plain values for parameters; it never
// names a widget. The interface layer implements it (ui/bind/GUIHandWindows,
// over the hand manager) and binds it at start-up (RegisterWidgetHooks). Its
// own bodies are the neutral default: they do nothing.
//
// The server's records of a card reach the hand's current state; a record
// that did not read is handed over as null (the state then ignores it, with a
// warning, as it does any record it does not take).

#include <cstdint>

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
