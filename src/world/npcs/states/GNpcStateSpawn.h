#pragma once
// Spawn: burn off, shadow on, the spawn clip once (forced restart); stands
// once the clip has played to its end, or on the first frame without it.

#include "world/npcs/states/GNpcStateBase.h"

class GNpcStateSpawn : public GNpcStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_isComplete = false;
};
