#pragma once
// The chase while the auto spell AI plays: 1 s after the last offered card
// arrived a random row card is picked, unless the player picked first; a pick
// made, later taps are ignored until the next chase.

#include "ui/cards/hand/states/GCardStateChase.h"

class GCardStateAutoChase : public GCardStateChase {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void OnCardSelectStart(GUICard* card) override;
  void OnCardSelectUp(GUICard* card) override;
  void ChaseCardComplate(GUICard* card) override;
  void Destory() override;
  engine::Routine AutoSelect();

  engine::Coroutine m_AutoSelectCoroutine;
  bool m_CardChase = false;
};
