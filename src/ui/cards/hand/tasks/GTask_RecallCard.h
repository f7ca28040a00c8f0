#pragma once
// A task of the battle hand's task groups: runs RecallDeck(m_RecallData) on the card
// routine runner and waits for it.

#include <string>
#include <vector>

#include "core/GTask_Base.h"
#include "engine/Object.h"
#include "net/protocol/records/CardMessages.h"

class GUICardRecall;

class GTask_RecallCard : public GTask_Base {
 public:
  GTask_RecallCard(GUICardRecall* owner, NDCardReCall recall) : m_Owner(owner), m_RecallData(recall) {}
  engine::Routine _DoTask() override;
  std::string DebugString() override;

  engine::Ref<GUICardRecall> m_Owner;
  NDCardReCall m_RecallData;
};
