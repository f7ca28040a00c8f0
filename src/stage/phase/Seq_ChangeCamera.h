#pragma once
// A stage phase step: the watching camera on the stage's boss (the first
// monster of the boss list's first id), from the step's sockets, angle speed
// and distance; without a boss the camera stays.

#include <boost/describe/class.hpp>

#include "masterdata/types/Type_Socket.h"
#include "presentation/camera/eGameCameraMode.h"
#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_ChangeCamera : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/ChangeCamera"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  eGameCameraMode m_CameraMode = eGameCameraMode::LookAt;  // not read
  Type_Socket m_SourceSocket = Type_Socket::RaidCameraPlayer;
  Type_Socket m_TargetSocket = Type_Socket::RaidCameraTarget;
  float m_CameraAngleSpeed = 0.025f;
  float m_CameraDistance = 10.0f;

  BOOST_DESCRIBE_CLASS(Seq_ChangeCamera, (StateBehaviour),
                       (m_NextSequence, m_CameraMode, m_SourceSocket, m_TargetSocket, m_CameraAngleSpeed,
                        m_CameraDistance),
                       (), ())
};

}  // namespace Phase
