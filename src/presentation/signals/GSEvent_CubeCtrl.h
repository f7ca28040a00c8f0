#pragma once
// The payload of the weapon-cube signals.

#include "presentation/signals/GSEvent_Base.h"

class GSEvent_CubeCtrl : public GSEvent_Base {
 public:
  float Duration = 0;
  G_SEVENT_CLONE(GSEvent_CubeCtrl)

  BOOST_DESCRIBE_CLASS(GSEvent_CubeCtrl, (GSEvent_Base), (Duration), (), ())
};
