#pragma once
// Sizes the main orthographic camera for a design resolution by a scale
// policy, once at start (scene values).

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

class GMultiScaleCamera : public engine::Behaviour {
 public:
  enum class ScalePolicy : int32_t {
    SHOW_ALL = 0,
    EXACT_FIT = 1,
    FIXED_WIDTH = 2,
    FIXED_HEIGHT = 3,
    NO_BORDER = 4,
    STRETCH = 5,
  };

  float desiredWidth = 0;   // design resolution, pixels
  float desiredHeight = 0;
  float pixelsToUnits = 0;  // pixels per world unit
  ScalePolicy scalePolicy = ScalePolicy::SHOW_ALL;
  BOOST_DESCRIBE_CLASS(GMultiScaleCamera, (), (desiredWidth, desiredHeight, pixelsToUnits, scalePolicy), (), ())

  void Start() override;
};
