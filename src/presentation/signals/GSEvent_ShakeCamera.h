/*
 * Holds the shake values and describes them to Boost, so a reader can fill them by name; renaming
 * a field renames the stored member.
 */
#pragma once
// The payload of a camera-shake signal.

#include <cstdint>

#include "engine/Math.h"
#include "presentation/signals/GSEvent_Base.h"

class GSEvent_ShakeCamera : public GSEvent_Base {
 public:
  float Duration = 1;
  engine::Vector3 Strength;
  int32_t Vibrato = 10;
  float Randomness = 90;
  G_SEVENT_CLONE(GSEvent_ShakeCamera)

  BOOST_DESCRIBE_CLASS(GSEvent_ShakeCamera, (GSEvent_Base), (Duration, Strength, Vibrato, Randomness), (), ())
};
