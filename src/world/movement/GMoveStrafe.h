#pragma once
// Move state MoveStrafe: a server move during which the unit keeps a sideways
// facing (90 degrees right or left of its way). The strafe speed follows the
// unit's speed changes in proportion to its default speed; an object without
// a default speed (0 or less) strafes at the message's speed as it is. Its end
// calls the move's callback with true.

#include "net/protocol/records/CombatMessages.h"
#include "world/movement/GMoveState.h"

class GMoveStrafe : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;
  void OnEnd(GObject* unit) override;
  void ChangeSpeed(GObject* unit, float speed) override;

  float GetStrafeSpeed() const { return m_StrafeSpeed; }

 private:
  void ComputeSpeed(GObject* unit);

  float m_StrafeSpeed = 0;
  float m_DefaultStrafeSpeed = 0;
  ::MoveFlags m_MoveFlags{};
  engine::Vector3 m_Destination;
};
