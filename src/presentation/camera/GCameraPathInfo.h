#pragma once
// On a camera-path trigger volume: the look-at offset of its path and the blend
// times into and out of it (the first blend may differ from the later ones).

#include "engine/Component.h"
#include "engine/Math.h"

class GCameraPathInfo : public engine::Behaviour {
 public:
  float m_BlendTime = 0.5f;
  float m_FirstBlendTime = 0;
  engine::Vector3 lookatOffset;
  bool m_IsFirst = true;

  float GetBlendTime() {
    if (m_IsFirst) {
      m_IsFirst = false;
      return m_FirstBlendTime;
    }
    return m_BlendTime;
  }
};
