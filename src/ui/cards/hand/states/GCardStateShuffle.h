#pragma once
// The battle-start shuffle: the whole deck is made as card objects, fanned out
// left and right one step every 0.1 s, turned, and gathered into the draw
// pile; then the start hand is dealt (InitDeck). Its work runs as the task
// group "GUISuffle_OnBegin" (mix, mix-rotate, move-to-deck).

#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/cards/hand/GCardState.h"

class GUIShuffle;

class GCardStateShuffle : public GCardStateQuiet {
 public:
  enum class eCardShuffleStep : int32_t { Mix = 0, MixRotate = 1 };

  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  virtual void OnTaskComplete();
  engine::Routine StartCardMix();
  engine::Routine StartMixRotate();
  engine::Routine MoveCardDeck();
  void MixCrad();
  void OnCardMixComplate(GUICard* card);
  void OnInitDockComplate(GUICard* /*card*/) {}

  engine::Ref<GUIShuffle> m_Owner;
  eCardShuffleStep m_SuffleStep = eCardShuffleStep::Mix;
  std::vector<engine::Ref<GUICard>> m_CardList;
};
