#pragma once
// The loot-soul flight: one to three sparks (GProjectile_LootingFx) burst out
// of a point in directions 80 to 120 degrees apart and home in on a target
// object; the completion callback runs when the last spark has arrived.
// Made by GContentsEffectMgr for CFx::Looting; held by shared pointer.
// Main thread only.

#include <cstdint>
#include <list>
#include <string>

#include "engine/Math.h"
#include "presentation/effects/GContent_Movementer.h"

class GProjectile_LootingFx;

class GMovementer_LootingFx : public GContent_Movementer {
 public:
  bool Begin(const std::string& path, float prewaitTime, const engine::Vector3& startPos,
             engine::GameObject* targetObj, const engine::Vector3& scale, engine::GameObject* owner,
             const engine::Vector4& customData, std::function<void()> onComplete) override;
  bool Shot() override { return true; }
  // Takes one spark with that resource from the projectile manager, so that
  // its resource is loaded and pooled; the spark is not started.
  void Preload(const std::string& resPath) override;

  // `basic` turned a further 80 to 120 degrees (into `result`), as a rotation
  // about the world's up axis.
  static engine::Quaternion CalculateRot(float basic, float& result);

  std::list<GProjectile_LootingFx*> m_Data;  // in launch order; never read back
};
