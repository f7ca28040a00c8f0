#pragma once
// A card the server created straight into the hand: the out-list widget flies
// it in and changes to Hands when it lands. A record without a usable first
// id goes back to Hands at once.

#include "engine/Object.h"
#include "ui/cards/hand/GCardState.h"

class GUICardOutList;

class GCardStateQuickReturn : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void RecvState(const CardStateRecord& data) override;

  engine::Ref<GUICardOutList> m_Owner;
};
