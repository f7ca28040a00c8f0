#pragma once
// Keeps the circle shadow's plane of an object in a cinematic scene at the
// object's height: written at start and again whenever the height changes.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Material;
}

class GShadowByCinematic : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> m_CircleShadow;
  BOOST_DESCRIBE_CLASS(GShadowByCinematic, (), (m_CircleShadow), (), ())

  std::shared_ptr<engine::Material> m_ShadowMaterial;
  float m_LastShadowPosY = 0;

  void Start() override;
  void LateUpdate() override;
};
