#pragma once
// Turns a shoot signal of a spell's animation into what leaves the caster:
// missiles to each unit the server says was hit or one to the target point,
// decoy missiles fanned beside them and line effects between the caster and
// the hit units or through them all. Targets and the target point come from
// the spell's fire message; the controller decides nothing.
//
// One per spell record, reused with it. Every shot reads the row and the fire
// message again; the shot number is not consulted. A missile of the spell is
// registered with it (AddMissile) and reports its arrival to the spell's
// OnMissileEnd; decoys report to nobody. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "combat/spells/GProjectileUserData.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DBC_Spell;
class GEffect;
class GSpellData;
class GUnit;

class GSpellShotCtrl {
 public:
  void Create(GSpellData* spellData) { m_SpellData = spellData; }
  // Forgets the line effects (the spell is being destroyed).
  void Clear() { m_LineFx.clear(); }
  void Shot(int32_t shootEvent);
  void ShotEnd() {}
  GSpellData* GetSpellData() const { return m_SpellData; }
  const DBC_Spell* GetTable() const;
  GUnit* GetUnit() const;

  void DoProjectile();
  void LineShot();
  // Where missiles start: a socket of the caster, or above the target point.
  engine::Vector3 GetShootPos() const;
  void ShotProjectile(const std::string& resPath, const engine::Vector3& startPos, const engine::Vector3& targetPos,
                      const std::optional<GProjectileUserData>& userData);
  void FakeMissileShot(const std::string& resPath, const engine::Vector3& startPos,
                       const engine::Vector3& lastTargetPos);
  // Waits `time` seconds, then hands the line effects to the delayed removal.
  engine::Routine StopLineSpell(float time);

 private:
  GSpellData* m_SpellData = nullptr;
  std::vector<engine::Ref<GEffect>> m_LineFx;
};
