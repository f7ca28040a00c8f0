#pragma once
// A unit's spell phases: a machine over eSpellState that plays the current
// spell's cast phases after the server's cast and its fire phases after the
// fire, with the spell's clips, casting sound and effect, look-at turns,
// monster casting texts, the fire effect and the avatar's card-hand lock.
// When the phases are over (or the server cancels the spell) it goes back to
// None, makes the unit stand and asks the spell control whether the spell is
// finished. It owns the unit's rush pairing.
//
// Owned by the unit's GSpellCtrl; Init when the unit is created, OnFreeItem
// when it goes back to its pool, Clear when it is destroyed. Between spells it
// has no current state (read as None) and no current spell. The current spell
// is not owned: the spell control's list holds it. Main thread only.

#include "combat/spells/GSpellRushCtrl.h"
#include "combat/spells/eSpellState.h"
#include "core/GStateCtrl.h"
#include "engine/Math.h"
#include "net/protocol/records/CombatMessages.h"

class GSEvent_Rush;
class GSpellCtrl;
class GSpellData;
class GUnit;

class GSpellStateCtrl : public GStateCtrl<eSpellState> {
 public:
  GSpellStateCtrl() = default;

  bool Init(GStateOwner owner) override;
  void Clear() override;
  void OnFreeItem();

  // The current spell; none also leaves the machine without a current state.
  void SetSpellData(GSpellData* spellData);
  // Makes `data` current; a different current spell is marked action-ended and
  // given the finish check.
  void SetSpellData(GSpellData* data, bool isCasting);
  void CastStart(GSpellData* data);
  void FireStart(GSpellData* data);
  bool IsCastingState() const;
  void SpellChannelUpdate(const NDSpellChannelUpdate& data);
  void SpellCancel(int32_t spellID);
  // The phases are over: the action ends, the machine goes to None, the unit
  // stands (unless the spell is ignored) and the spell's finish is checked.
  void OnSpellStateComplete();

  void AddRushInfo(const NDRush& data);
  void OnSignalRush(const GSEvent_Rush& eventRush);
  void OnSignalShot(int32_t shootEvent);
  void OnSignalShotEnd();

  bool IsActive() const { return GetCurrentStateType() != eSpellState::None; }
  bool CanStand() const { return !IsActive(); }
  bool CanMove() const;
  bool CanHit() const { return CanMove(); }
  bool IsComplete(const GSpellData* spellData) const;

  GSpellData* GetSpellData() const { return m_SpellData; }
  GSpellCtrl* GetSpellCtrl() const;
  GUnit* GetUnit() const;
  GSpellRushCtrl& GetRushCtrl() { return m_RushCtrl; }
  engine::Vector3 GetActiveSpellScale() const;
  void OnDestroySpellData(const GSpellData* spellData);

 private:
  // The avatar's card hand may be used again (a cast it was locked for ends).
  void ReleaseCastingLock();

  GSpellData* m_SpellData = nullptr;
  GSpellRushCtrl m_RushCtrl;
};
