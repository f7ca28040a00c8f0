#pragma once
// The room view of the training 3D set: the requested floor, moved toward in
// one second by the room scroller; the move target and the background follow
// the scroller's offset (the target from its starting place).

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/stage/train/GTrainRoomScroll.h"

namespace engine {
class GameObject;
}

class GTrainModeRenderInfo : public engine::Behaviour {
 public:
  static constexpr float kMoveSeconds = 1.0f;

  engine::Ref<engine::GameObject> m_MoveTargetObj;
  engine::Ref<engine::GameObject> m_MoveBgObj;
  int32_t m_MinStepCount = 5;
  int32_t m_MaxStepCount = 2;
  engine::Vector3 m_StepLength{1.2f, 0, 0};
  BOOST_DESCRIBE_CLASS(GTrainModeRenderInfo, (), (m_MoveTargetObj, m_MoveBgObj, m_MinStepCount, m_MaxStepCount, m_StepLength),
                       (), ())

  int32_t m_Index = 0;
  int32_t m_LastIndex = 0;
  engine::Vector3 m_StartPos{};
  GTrainRoomScroll m_RoomScroll;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Initalize(int32_t idx);
  int32_t MoveToward() { return ++m_Index; }
  int32_t MoveBackword() { return m_Index = m_Index > 0 ? m_Index - 1 : 0; }
  int32_t MoveToIndex(int32_t index) { return m_Index = index; }
  // Gives the rooms back (the set itself goes back to its pool).
  void ReleaseRooms() { m_RoomScroll.Destroy(); }
};
