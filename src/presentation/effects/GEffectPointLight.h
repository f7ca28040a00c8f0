#pragma once
// A point light of an effect template, lit through the shaders rather than the
// engine: when its instance is enabled it waits `Start` seconds and asks the
// point-light manager for a slot; when it is disabled it gives the slot back.
// A projectile light follows its object until it is disabled; any other lasts
// `LifeTime` seconds at the place where it started.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class GEffectInfo;

class GEffectPointLight : public engine::Behaviour {
 public:
  static inline int m_RefIndex = 0;  // how often any point light was enabled

  engine::Color m_LightColor = engine::Color::white();
  float m_Range = 5;
  float m_Intensity = 0.5f;
  engine::Ref<GEffectInfo> m_EffectInfo;  // not read
  engine::Vector3 m_Offset = engine::Vector3::zero();  // world offset from the object
  float Start = 0;       // seconds from enabling to asking for a slot
  float LifeTime = 0.2f;  // seconds shown; 0: never shown
  bool m_Projectile = false;
  BOOST_DESCRIBE_CLASS(GEffectPointLight, (),
                       (m_LightColor, m_Range, m_Intensity, m_EffectInfo, m_Offset, Start, LifeTime, m_Projectile), (),
                       ())

  static int GetIndex() { return m_RefIndex; }
  engine::Vector3 LightPosition() const;

  void OnEnable() override;
  void OnDisable() override;
  // The same as being disabled.
  void OnDestory();

 private:
  engine::Routine RegisterAfterStart();
};
