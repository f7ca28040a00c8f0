#pragma once
// A task of the battle hand's task groups: runs StartGameReadyPullout(m_Cards) on the card
// routine runner and waits for it.

#include <string>
#include <vector>

#include "core/GTask_Base.h"
#include "net/protocol/records/CardMessages.h"

class GCardStateInitDeck;

class GTask_GameReadyPullout : public GTask_Base {
 public:
  GTask_GameReadyPullout(GCardStateInitDeck* owner, std::vector<uint32_t> cards) : m_Owner(owner), m_Cards(std::move(cards)) {}
  engine::Routine _DoTask() override;
  std::string DebugString() override;

  GCardStateInitDeck* m_Owner;
  std::vector<uint32_t> m_Cards;
};
