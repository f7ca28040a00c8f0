#pragma once
// The rain of a field: a looping effect played at the scene's start that
// follows the avatar after every frame's updates, and fades out over 2 s
// when the component goes.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

class GEffect;

namespace engine {
class ObjectTemplate;
}

class GBgFx : public engine::Behaviour {
 public:
  std::shared_ptr<engine::ObjectTemplate> m_Rain;
  BOOST_DESCRIBE_CLASS(GBgFx, (), (m_Rain), (), ())

  engine::Ref<GEffect> m_RainEffect;

  void Start() override { Active(); }
  void Active();
  void LateUpdate() override;
  void OnDestroy() override;
};
