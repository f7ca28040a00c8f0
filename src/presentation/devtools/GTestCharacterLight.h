#pragma once
// A developer test (built with the developer tools only): a trigger sphere
// that blends the scene's character ambient colour towards its own light
// colour as the avatar walks to its centre, and back when it leaves.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GEnvironmentSetting;
namespace engine {
class SphereCollider;
}

class GTestCharacterLight : public engine::Behaviour {
 public:
  engine::Ref<GEnvironmentSetting> m_EnvSetting;
  engine::Ref<engine::SphereCollider> m_SphereCollider;
  engine::Color m_LightColor = engine::Color::white();
  BOOST_DESCRIBE_CLASS(GTestCharacterLight, (), (m_EnvSetting, m_SphereCollider, m_LightColor), (), ())

  engine::Color m_SourceColor = engine::Color::white();
  bool m_IsIn = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Update() override;
};
