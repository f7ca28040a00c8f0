#pragma once
// The recall of the whole deck: the recall panel rebuilds the draw pile and
// deals the cards the server drew after it (task group
// "GCardStateRecall_OnRecall"); the panel changes back to Hands.

#include "cards/hand/GCardState.h"
#include "engine/Object.h"

class GUICardRecall;

class GCardStateRecall : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const std::any& arg) override;
  void OnTaskComplete() {}

  engine::Ref<GUICardRecall> m_Owner;
};
