#pragma once
// On a camera-path trigger volume: the look-at offset of its path and the blend
// times into and out of it (the first blend may differ from the later ones).

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

class GCameraPathInfo : public engine::Behaviour {
 public:
  float m_BlendTime = 0.5f;
  float m_FirstBlendTime = 0;
  engine::Vector3 lookatOffset;
  BOOST_DESCRIBE_CLASS(GCameraPathInfo, (), (m_BlendTime, m_FirstBlendTime, lookatOffset), (), ())

  bool m_IsFirst = true;

  float GetBlendTime() {
    if (m_IsFirst) {
      m_IsFirst = false;
      return m_FirstBlendTime;
    }
    return m_BlendTime;
  }
};
