#pragma once
// One flying thing: a plain object that steers its resource object (a pooled
// instance of an effect template) through an ordered list of flight segments.
//
// Contract: the projectile pool (GProjectilePool) makes a projectile once with
// its first resource object and hands it out again and again; the segment list
// is made by the kind's Create and kept while pooled, only the segments' data
// is reset when the projectile goes back (OnFreeItem). Start shoots the current
// segment, or moves on to the next one once the current one has been shot;
// after each per-frame step ChkExpire decides whether the last flight is over
// (IsPlaying false), and the manager then removes the projectile.
// `AllocSerial` changes with every allocation: a holder that keeps a
// projectile across frames compares it to tell its own use from a later one.
// A projectile stays at its address until the projectile pool is destroyed
// (GProjectileMgr::RemoveAll). Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/GameObject.h"

class GProjectileCtrl;

#define G_GPROJECTILE_E_TYPE_VALUES(X) \
  X(Common, 0)                         \
  X(LootingFx, 1)                      \
  X(Skill_FrostDagger, 2)

class GProjectile {
 public:
  G_ENUM_MEMBER(eType, int32_t, G_GPROJECTILE_E_TYPE_VALUES)

  GProjectile();
  virtual ~GProjectile();
  GProjectile(const GProjectile&) = delete;
  GProjectile& operator=(const GProjectile&) = delete;

  // Called once when the pool makes the projectile, with its resource object
  // (an engine::GameObject*) as `customData`; false leaves it unusable.
  virtual bool Create(eType type, const std::any& customData);
  // Shoots the next segment; false when there is none.
  virtual bool Start();

  bool ChangeResource(engine::GameObject* resource);
  GProjectileCtrl* SearchCtrl(int32_t index) const;
  void GetCtrl(int32_t index, GProjectileCtrl*& ctrl) const;
  GProjectile* AddCtrl(std::unique_ptr<GProjectileCtrl> ctrl);
  // The segment after `ctrl` in list order, none for the last one.
  GProjectileCtrl* NextCtrl(const GProjectileCtrl* ctrl) const;

  // The manager's per-frame step while IsPlaying: the current segment's step,
  // then ChkExpire.
  void Update();
  void ChkExpire();
  void Destroy();
  void OnAllocItem(engine::GameObject* resource);
  void OnFreeItem();

  engine::Ref<engine::GameObject> ResourceGo;
  GProjectileCtrl* CurCtrl = nullptr;
  GProjectileCtrl* ShotedCtrl = nullptr;
  bool IsPlaying = false;
  bool IsStart = false;
  std::vector<std::unique_ptr<GProjectileCtrl>> Ctrls;  // empty: none
  uint32_t AllocSerial = 0;

 protected:
  // The kind's list: `count` segments with indices 0, 1, ... when it has none.
  void MakeCtrls(int32_t count);
};
