#pragma once
// A spark of a loot effect: two segments. The burst (0) arcs out of the start
// point to a random spot `index` decides how far away and how high, then the
// projectile shoots the homing leg (1) by itself: an arc to the target
// object, speeding up, which reports its arrival through the callback given to
// Initialize and removes the projectile. A failed set-up is a warning and
// leaves the segment as it was.

#include <any>

#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "engine/Math.h"

class GProjectile_LootingFx : public GProjectile {
 public:
  using OnCompletedFunc = GMovementData::OnCompletedFunc;

  bool Create(eType type, const std::any& customData) override;
  void Initialize(int32_t index, float preInterval, const engine::Quaternion& rotation, const engine::Vector3& startPos,
                  engine::GameObject* targetObj, OnCompletedFunc proj, std::any data,
                  const engine::Vector4& customdata);
  // The burst leg; `customdata.x` lowers its end.
  bool InitPhase0(int32_t index, float preInterval, const engine::Quaternion& rotation, const engine::Vector3& startPos,
                  engine::GameObject* targetObj, const engine::Vector4& customdata);
  // The homing leg.
  bool InitPhase1(engine::GameObject* targetObj, OnCompletedFunc proj, std::any data);
};
