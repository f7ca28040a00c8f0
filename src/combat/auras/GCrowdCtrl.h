#pragma once
// A character's copy of the server's unit flags (stunned, knocked down,
// frozen, floating, silenced, in a duel ...) and the reactions a change
// starts: a frozen character's animation stops, a silenced one is told, a
// duel shows its balloon, a stun or float enters or leaves the reaction state.
//
// Contract: UpdateData walks the flags that changed in ascending order
// (freeze, then silence, then the duel balloon) and refreshes the reaction
// once, last, when Stunned or Floating changed. The answers to move, stand and
// hit are the flags' alone; the character adds its own. Main thread only.

#include "net/protocol/ModelEnums.h"

class GCharacter;

class GCrowdCtrl {
 public:
  bool Create(GCharacter* owner);
  void Destroy() { m_Owner = nullptr; }
  void ClearInfo() { m_UnitFlags = UnitFlags::None; }
  UnitFlags GetUnitFlags() const { return m_UnitFlags; }
  void UpdateData(UnitFlags flags);
  void UpdateFreeze();
  void UpdateSilenced();
  void RefreshReaction();
  bool CanMove() const;
  bool CanStand() const { return CanMove(); }
  bool CanHit() const;
  bool IsSilenced() const { return Has(UnitFlags::Silenced); }
  bool IsStunned() const { return Has(UnitFlags::Stunned); }

 private:
  bool Has(UnitFlags flag) const;

  GCharacter* m_Owner = nullptr;
  UnitFlags m_UnitFlags = UnitFlags::None;
};
