#pragma once
// The payload of a radial-blur end: the clip time at which the blur has gone.

#include "presentation/signals/GSEvent_Base.h"

class GSEvent_RadialBlurEnd : public GSEvent_Base {
 public:
  float Time = 1;
  G_SEVENT_CLONE(GSEvent_RadialBlurEnd)

  BOOST_DESCRIBE_CLASS(GSEvent_RadialBlurEnd, (GSEvent_Base), (Time), (), ())
};
