#pragma once
// Spawn: burn off, shadow on, the spawn clip once (forced restart); stands
// once the clip has played to its end, or at once without the clip.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateSpawn : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_isComplete = false;
};
