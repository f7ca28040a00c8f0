#pragma once
// The payload of the weak-camera signals: a zoom towards a position over a duration.

#include "engine/Math.h"
#include "presentation/signals/GSEvent_Base.h"

class GSEvent_WeekCamera : public GSEvent_Base {
 public:
  float ZoomRatio = 0;
  engine::Vector3 Position;
  float Duration = 1;
  G_SEVENT_CLONE(GSEvent_WeekCamera)

  BOOST_DESCRIBE_CLASS(GSEvent_WeekCamera, (GSEvent_Base), (ZoomRatio, Position, Duration), (), ())
};
