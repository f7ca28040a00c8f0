#pragma once
// A value from 0 to 1 shown by a foreground widget whose width is that share of
// `fullSize` (a progress bar). Values outside 0..1 are clamped.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Slider : public Behaviour {
 public:
  Ref<Widget> foreground;
  int fullSize = 100;
  BOOST_DESCRIBE_CLASS(Slider, (), (foreground, fullSize), (), ())

  float value() const { return m_value; }
  void SetValue(float value);

 private:
  float m_value = 0;
};

}  // namespace engine
