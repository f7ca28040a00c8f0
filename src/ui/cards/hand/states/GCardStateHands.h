#pragma once
// The hand at rest: the four touches of a card go to the hand layout, which
// decides whether a card is played.

#include "engine/Object.h"
#include "ui/cards/hand/GCardState.h"

class GUICardHands;

class GCardStateHands : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void OnCardSelectStart(GUICard* card) override;
  void OnCardSelectUp(GUICard* card) override;
  void OnCardDragStart(GUICard* card) override;
  void OnCardDragEnd(GUICard* card) override;

  engine::Ref<GUICardHands> m_Owner;
};
