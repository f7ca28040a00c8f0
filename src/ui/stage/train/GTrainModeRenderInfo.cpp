/*
 * Turns the requested floor index into movement of the training set. The move methods only change
 * m_Index; Update hands a change to the scroller, steps it and applies its offset.
 */
#include "ui/stage/train/GTrainModeRenderInfo.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

void GTrainModeRenderInfo::Start() {
  if (engine::GameObject* target = m_MoveTargetObj.Get()) m_StartPos = target->transform()->localPosition();
}

void GTrainModeRenderInfo::Initalize(int32_t idx) {
  m_Index = idx;
  m_RoomScroll.Create(idx, m_StepLength, m_MinStepCount, m_MaxStepCount, gameObject());
}

void GTrainModeRenderInfo::Update() {
  // After Initalize(3) this runs once too, but Create has already requested floor 3, so
  // ChangeRoomPos returns at once.
  if (m_Index != m_LastIndex) {
    m_LastIndex = m_Index;
    m_RoomScroll.ChangeRoomPos(std::max(m_Index, 0), kMoveSeconds);
  }
  m_RoomScroll.Update();
  const engine::Vector3& offset = m_RoomScroll.GetCurrentPos();
  if (engine::GameObject* target = m_MoveTargetObj.Get()) target->transform()->SetLocalPosition(m_StartPos + offset);
  if (engine::GameObject* bg = m_MoveBgObj.Get()) bg->transform()->SetLocalPosition(offset);
}

void GTrainModeRenderInfo::OnDestroy() { m_RoomScroll.Destroy(); }
