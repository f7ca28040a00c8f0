#pragma once
// ReactionStart: the clip of the crowd-control flags (the change's data):
// float start, loop and end when Floating comes or goes, else the faint loop
// while stunned or the battle stand loop; every entry starts from no flags.

#include "net/protocol/ModelEnums.h"
#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateReactionStart : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void UpdateUnitFlags(UnitFlags unitFlags);

 private:
  UnitFlags m_UnitFlag = UnitFlags::None;
};
