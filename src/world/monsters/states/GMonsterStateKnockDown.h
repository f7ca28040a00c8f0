#pragma once
// KnockDown: Battle_KnockDown once; the monster neither stands nor walks until it
// has played to its end (the slide itself is a move the monster started).
// Without the clip the last entry's answer stays.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateKnockDown : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  bool CanStand() const override { return m_IsEnd; }
  bool CanMove() const override { return m_IsEnd; }

 private:
  bool m_IsEnd = true;
};
