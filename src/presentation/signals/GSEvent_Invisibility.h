#pragma once
// The payload of the ghost-look signals: how fast the look fades and how far down.

#include "presentation/signals/GSEvent_Base.h"

class GSEvent_Invisibility : public GSEvent_Base {
 public:
  float GhostSpeed = 0;
  float GhostLowLimit = 1;
  G_SEVENT_CLONE(GSEvent_Invisibility)

  BOOST_DESCRIBE_CLASS(GSEvent_Invisibility, (GSEvent_Base), (GhostSpeed, GhostLowLimit), (), ())
};
