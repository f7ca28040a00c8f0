#pragma once
// A living unit's move-speed control: applies the unit data's RunSpeed to the
// unit's movement when it differs from the speed last applied. Created with
// the unit, bound by the unit's Create.

class GUnit;

class GMoveSpeedCtrl {
 public:
  void Create(GUnit* owner) { m_Owner = owner; }
  // The unit data's RunSpeed; 0 without a unit or data.
  float GetMoveSpeed() const;
  void CheckMoveSpeed();

 private:
  GUnit* m_Owner = nullptr;
  float m_MoveSpeed = 0;
};
