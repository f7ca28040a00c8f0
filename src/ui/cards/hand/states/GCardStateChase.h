#pragma once
// A chase: the server offers cards (CARD_CHASE_SHOW), they are drawn from the
// pile into the chase row (the first after 0.5 s, then one every 0.5 s), the
// player picks one (CARD_CHASE_SELECT), the server answers with the card that
// goes into the hand (CARD_ADD_TO_HANDS, routed here as RecvSelectOne); the
// chosen card flies into the hand, the others turn over and go back to the
// pile, and the state ends in Hands when the row is empty. An answer naming
// another card (or none) sends the whole row back, the picked card too.

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GCardState.h"

class GUICardChase;

class GCardStateChase : public GCardState {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void Update() override {}
  void OnEnd() override;
  void RecvState(const CardStateRecord& data) override;
  void OnCardSelectStart(GUICard* card) override;
  void OnCardSelectUp(GUICard* card) override;
  void RecvSelectOne(uint32_t cardID) override;
  void Destory() override;
  virtual void ChaseCardComplate(GUICard* card);
  void ChaseCardPullOutComplate(GUICard* card);
  void OnSelectChaseComplate(GUICard* card);
  void OnRotationComplate(GUICard* card);
  void OnChaseCancelComplate(GUICard* card);
  engine::Routine PulloutCardChase(NDCardChaseShow recv);
  engine::Routine CancelCard();

  engine::Ref<GUICardChase> m_Owner;
  engine::Ref<GUICard> m_UseCard;
  engine::Coroutine m_PulloutCoroutine;
  engine::Coroutine m_CancelCardCoroutine;
};
