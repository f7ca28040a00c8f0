#pragma once
// PhaseDirectionEnd: asks the monster to stand every frame until it leaves.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStatePhaseDirectionEnd : public GMonsterStateBase {
 public:
  void Update() override;
};
