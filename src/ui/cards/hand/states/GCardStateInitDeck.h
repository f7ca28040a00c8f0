#pragma once
// Deals the start hand from the draw pile into the hand, one card every 0.5 s,
// as the task group "GUICardDeck_OnBegin", then changes to Hands (without
// waiting for the flights: a card that lands later still joins the hand).
// Entered without card ids it changes to Hands at once.

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/cards/hand/GCardState.h"

class GUICardDeck;

class GCardStateInitDeck : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  virtual void OnTaskComplete();
  engine::Routine StartGameReadyPullout(std::vector<uint32_t> cards);
  void DeckoutComplate(GUICard* card);
  void ReadyPulloutComplate(GUICard* card);

  engine::Ref<GUICardDeck> m_Owner;
};
