#pragma once
// The lobby scene's camera: publishes the lobby's character light direction
// ("GLightDirection") from its camera and environment when it starts and
// whenever it is enabled, by the game camera's rule.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}
class GEnvironmentSetting;

class GLobbyCameraManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> lobbyCam;
  engine::Ref<GEnvironmentSetting> envSetting;
  BOOST_DESCRIBE_CLASS(GLobbyCameraManager, (), (lobbyCam, envSetting), (), ())

  void Start() override { Assign_LobbyLightDirection(); }
  void OnEnable() override { Assign_LobbyLightDirection(); }
  // Nothing unless both the camera and the environment are set.
  void Assign_LobbyLightDirection();
};
