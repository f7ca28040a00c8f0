#pragma once
// The payload of a radial-blur start: its strength and the clip time at which
// the blur is complete.

#include "presentation/signals/GSEvent_Base.h"

class GSEvent_RadialBlurStart : public GSEvent_Base {
 public:
  float Strength = 0;
  float Time = 1;
  G_SEVENT_CLONE(GSEvent_RadialBlurStart)

  BOOST_DESCRIBE_CLASS(GSEvent_RadialBlurStart, (GSEvent_Base), (Strength, Time), (), ())
};
