/*
 * Pushes a changed RunSpeed to the unit; the last applied speed starts at 0, so an initial 0 is
 * not pushed.
 */
#include "world/movement/GMoveSpeedCtrl.h"

#include "world/objects/GUnit.h"

float GMoveSpeedCtrl::GetMoveSpeed() const {
  if (!m_Owner) return 0;
  auto data = m_Owner->GetUnitData();
  return data ? data->RunSpeed : 0.0f;
}

void GMoveSpeedCtrl::CheckMoveSpeed() {
  if (!m_Owner) return;
  const float speed = GetMoveSpeed();
  if (speed == m_MoveSpeed) return;
  m_MoveSpeed = speed;
  m_Owner->ChangeMoveSpeed(speed);
}
