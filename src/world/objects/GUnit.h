#pragma once
// The world object that can fight: players, monsters, NPCs and minions. It
// adds to the object its spell control (GSpellCtrl), its auras (both of combat,
// made with the unit and bound by Create) and its move-speed control; it passes the
// server's unit properties (hit points, mana, maxima, level, school, run
// speed) to the head-up display and dies when its hit points fall below 1
// (unless a death is reserved); it tells friend from foe by faction and takes
// the server's spell messages and heals.
//
// The property handlers are registered once, in Create, and stay for every
// later life of a pooled unit. The reserve-dead flag is cleared at every spawn
// and every return to the pool. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/spells/DamageInfo.h"
#include "net/protocol/GUnitData.h"
#include "world/movement/GMoveSpeedCtrl.h"
#include "world/objects/GObject.h"

class GSpellCtrl;
class GAuraCtrl;

class GUnit : public GObject {
 public:
  GUnit();
  ~GUnit() override;

  // --- overrides of the object ---
  void Update() override;
  void SetVisible(bool isVisible) override;
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void OnSpawn() override;
  void OnDespawn() override;
  void OnFreeItem() override;
  // For a unit target: the factions differ (false when either has no unit
  // data); for another object: the object's rule.
  bool IsEnemy(const GObject* targetObj) const override;
  bool IsUnit() const override { return true; }
  bool CanMove() const override;
  engine::Vector3 GetActiveSpellScale() const override;

  // --- the unit's own virtual operations, in slot order ---
  virtual void OnUpdateName(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnUpdateHp(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnUpdateMp(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnUpdateHpMax(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnUpdateMpMax(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeSchool(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnAuraUpdate();
  virtual bool CanStand() const;
  virtual bool CanHit() const;
  virtual bool CanSpellAction() const { return IsAlive(); }
  // Stops the unit where it stands.
  virtual void Dead(GObject* attacker, DamageMotionType damageMotionType);
  // The server's spell messages, handed to the spell control while the unit
  // can act (the cancel always).
  virtual void SpellCast(const NDSpellCast& dataCast);
  virtual void SpellFire(const NDSpellFire& dataFire);
  virtual void SpellChannelStart(const NDSpellChannelStart& data);
  virtual void SpellChannelUpdate(const NDSpellChannelUpdate& data);
  virtual void SpellCancel(int32_t spellID);
  virtual void OnSpellCast(const NDSpellCast& /*dataCast*/) {}
  virtual void Stand() {}
  virtual void OnSpellFire(const NDSpellFire& /*dataFire*/) {}
  virtual void OnSpellEnd(int32_t /*spellID*/) {}
  virtual void OnSpellCancel(int32_t /*spellID*/) {}
  virtual void OnDamage(GObject* /*attacker*/, const DamageInfo& /*damageInfo*/, const engine::Vector3& /*attackPos*/) {}
  // Shows a heal by a registered healer (the hit points change by the bag).
  virtual void Heal(const NDHeal& data);
  virtual engine::Vector3 GetCollisionPoint(const engine::Vector3& attackPos) const { return attackPos; }
  virtual void OnArrivedEvent() {}
  virtual int GetSignalEventCount(eEventType /*eventType*/) const { return 0; }
  virtual void SetQuestSeqId(int32_t /*id*/) {}
  virtual int32_t GetQuestSeqId() const { return 0; }
  virtual void OnAuraAdd(int32_t /*auraId*/, int32_t /*spellId*/) {}
  virtual void OnAuraRemove(int32_t /*auraId*/, int32_t /*spellId*/) {}
  virtual void OnAuraReplace(int32_t /*auraId*/, int32_t /*spellId*/) {}
  virtual bool IsUseHeadUpUI() const { return true; }

  // --- plain operations ---
  std::shared_ptr<GUnitData> GetUnitData() const { return GetData<GUnitData>(); }
  ObjectTypeId GetUnitType() const { return ObjectGuid(GetObjectID()).ObjectType(); }
  int32_t GetHp() const;
  int32_t GetMp() const;
  GSpellCtrl* GetSpellCtrl() const { return m_SpellCtrl.get(); }
  GAuraCtrl* GetAuraCtrl() const { return m_AuraCtrl.get(); }
  GMoveSpeedCtrl* GetMoveSpeedCtrl() { return &m_MoveSpeedCtrl; }
  void SetReserveDead(bool isReserve) { m_IsReserve = isReserve; }
  bool IsReserveDead() const { return m_IsReserve; }
  void OnChangeMoveSpeed(const GBagValue& oldValue, const GBagValue& newValue);

 protected:
  GMoveSpeedCtrl m_MoveSpeedCtrl;
  std::unique_ptr<GSpellCtrl> m_SpellCtrl;
  std::unique_ptr<GAuraCtrl> m_AuraCtrl;
  bool m_IsReserve = false;
};
