#pragma once
// A task of the battle hand's task groups: runs StartMixRotate() on the card
// routine runner and waits for it.

#include <string>
#include <vector>

#include "core/GTask_Base.h"
#include "net/protocol/records/CardMessages.h"

class GCardStateShuffle;

class GTask_MixRotate : public GTask_Base {
 public:
  explicit GTask_MixRotate(GCardStateShuffle* owner) : m_Owner(owner) {}
  engine::Routine _DoTask() override;
  std::string DebugString() override;

  GCardStateShuffle* m_Owner;
};
