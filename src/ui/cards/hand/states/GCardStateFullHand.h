#pragma once
// Draws the cards of CARD_FULL_HAND from the pile into the hand, one every
// 0.5 s, and changes to Hands when the last one lands (or at once, with the
// shuffle button back, when the pile runs out before it).

#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GCardState.h"

class GUICardDeck;

class GCardStateFullHand : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void RecvState(const CardStateRecord& data) override;
  void DeckoutComplate(GUICard* card);
  void FullHandComplate(GUICard* card);
  void Destory() override;
  engine::Routine PulloutFullHand(NDCardFullHand recv);

  engine::Ref<GUICardDeck> m_Owner;
  engine::Coroutine m_PulloutFullHandCoroutine;
};
