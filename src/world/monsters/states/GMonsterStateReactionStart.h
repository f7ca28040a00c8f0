#pragma once
// ReactionStart: the clip of the crowd-control flags: float start, loop and
// end when Floating comes or goes, else the faint loop while stunned or the
// stand loop. Each later flag update of the reaction applies again; every
// entry starts from no flags.

#include "net/protocol/ModelEnums.h"
#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateReactionStart : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void UpdateUnitFlags(UnitFlags unitFlags);
  UnitFlags GetUnitFlags() const { return m_UnitFlag; }

 private:
  UnitFlags m_UnitFlag = UnitFlags::None;
};
