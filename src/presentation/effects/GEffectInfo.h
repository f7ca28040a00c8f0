#pragma once
// Set on an effect template in the editor: how long a play of it lasts.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "presentation/signals/eWrapMode.h"

class GEffectInfo : public engine::Behaviour {
 public:
  float m_Duration = 3;
  eWrapMode m_WrapMode = eWrapMode::Once;  // kept with the template; plays take their own
  BOOST_DESCRIBE_CLASS(GEffectInfo, (), (m_Duration, m_WrapMode), (), ())
};
