#pragma once
// The recall of the whole deck: the recall panel rebuilds the draw pile and
// deals the cards the server drew after it (task group
// "GCardStateRecall_OnRecall"); the panel changes back to Hands.

#include "engine/Object.h"
#include "ui/cards/hand/GCardState.h"

class GUICardRecall;

class GCardStateRecall : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void OnTaskComplete() {}

  engine::Ref<GUICardRecall> m_Owner;
};
