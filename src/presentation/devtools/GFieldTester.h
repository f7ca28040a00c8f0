#pragma once
// Walking a field scene without the login flow or a server (built with the
// developer tools only). Started in a field scene on its own, it makes a local
// Warrior avatar at its position, points the game camera at it with the
// camera values below (which may be changed while the scene runs) and shows
// the window with the editor joystick. In a real game it removes itself at
// once.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

class GFieldTester : public engine::Behaviour {
 public:
  engine::Vector3 m_CameraPos{45, 0, 10};
  float m_CameraFov = 60;
  engine::Vector3 m_CameraOffset{0, 0, 0};
  bool m_FollowCamera = false;
  BOOST_DESCRIBE_CLASS(GFieldTester, (), (m_CameraPos, m_CameraFov, m_CameraOffset, m_FollowCamera), (), ())

  bool m_isStart = false;
  engine::Vector3 m_LastUpdatePos{45, 0, 10};
  float m_LastUpdateFov = 0;
  engine::Vector3 m_LastCameraOffset{0, 0, 0};

  // True while a field tester runs (motion control then skips the players'
  // spell animation lists).
  static inline bool IsFieldStartRun = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTaskComplete();
};
