#pragma once
// The curves of the weather lightning (over normalised time), set in the editor
// and read by the environment settings.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"

class GLightningCurveData : public engine::Behaviour {
 public:
  std::vector<engine::AnimationCurve> LightningData;
  bool debug = false;
  int indexNum = 0;
  BOOST_DESCRIBE_CLASS(GLightningCurveData, (), (LightningData, debug, indexNum), (), ())
};
