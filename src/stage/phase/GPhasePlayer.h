#pragma once
// For trying a stage's graph template on its own: in a scene started outside
// the game's mode flow it loads the master data, makes a local warrior avatar
// at its own place and holds the camera at its fixed angles. Templates keep it
// from their authoring; in a stage loaded by the running game (a current game
// mode) it removes its object at once, before it loads anything.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Phase {

class GPhasePlayer : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // The look-at camera: angle about the horizontal axis, angle about the
  // vertical axis (the avatar's facing when `m_FollowCamera`), distance.
  engine::Vector3 m_CameraPos = engine::Vector3(30.0f, -140.0f, 17.0f);
  float m_CameraFov = 50.0f;
  bool m_FollowCamera = false;

  BOOST_DESCRIBE_CLASS(GPhasePlayer, (), (m_CameraPos, m_CameraFov, m_FollowCamera), (), ())

 protected:
  // The name of its loading task group.
  virtual const char* TaskGroupName() const { return "GPhasePlayer"; }

 private:
  void OnLoaded();

  bool m_isStart = false;
  engine::Vector3 m_LastUpdatePos = engine::Vector3(45.0f, 0.0f, 10.0f);  // the camera values last applied
  float m_LastUpdateFov = 0.0f;
};

}  // namespace Phase
