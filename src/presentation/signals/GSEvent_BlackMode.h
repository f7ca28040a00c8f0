#pragma once
// The payload of the darkening signals: from one screen colour to another over a fade.

#include "engine/Math.h"
#include "presentation/signals/GSEvent_Base.h"

class GSEvent_BlackMode : public GSEvent_Base {
 public:
  float FadeTime = 0;
  engine::Color StartColor{1, 1, 1, 1};
  engine::Color EndColor{0, 0, 0, 1};
  G_SEVENT_CLONE(GSEvent_BlackMode)

  BOOST_DESCRIBE_CLASS(GSEvent_BlackMode, (GSEvent_Base), (FadeTime, StartColor, EndColor), (), ())
};
