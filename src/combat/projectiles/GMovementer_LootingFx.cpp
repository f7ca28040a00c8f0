/*
 * Fires a burst of sparks from one point at a target object, each heading turned on from the one
 * before. Begin does all the work in one call: it draws a first angle and a count, then allocates,
 * initialises and starts the sparks in turn, passing over one the projectile manager cannot
 * supply.
 */
#include "combat/projectiles/GMovementer_LootingFx.h"

#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectile_LootingFx.h"
#include "core/GUtil_Random.h"

engine::Quaternion GMovementer_LootingFx::CalculateRot(float basic, float& result) {
  result = basic + GUtil::Random(80.0f, 120.0f);
  return engine::Quaternion::AngleAxis(result, engine::Vector3::up());
}

bool GMovementer_LootingFx::Begin(const std::string& path, float prewaitTime, const engine::Vector3& startPos,
                                  engine::GameObject* targetObj, const engine::Vector3& scale, engine::GameObject*,
                                  const engine::Vector4& customData, std::function<void()> onComplete) {
  float angle = GUtil::Random(0.0f, 360.0f);
  m_OnCompleted = std::move(onComplete);
  TotalCnt = GUtil::Random(1, 4);
  m_RemainCnt = TotalCnt;
  GProjectileMgr* projectiles = GProjectileMgr::Get();
  for (int32_t index = 0; index < TotalCnt; ++index) {
    // The angle is both the base and the result, so each turn adds to the last: 350 turned by 100
    // becomes 450, the same heading as 90, and needs no wrapping.
    const engine::Quaternion rotation = CalculateRot(angle, angle);
    auto* spark = projectiles ? projectiles->Allocate<GProjectile_LootingFx>(path, scale, GProjectile::eType::LootingFx)
                              : nullptr;
    if (!spark) continue;
    spark->Initialize(index, prewaitTime, rotation, startPos, targetObj, CompleteCallback(), std::any(), customData);
    GMovementExtension::OnShoted(spark);
    m_Data.push_back(spark);
  }
  return true;
}

void GMovementer_LootingFx::Preload(const std::string& resPath) {
  if (GProjectileMgr* projectiles = GProjectileMgr::Get())
    projectiles->Allocate<GProjectile_LootingFx>(resPath, engine::Vector3::one(), GProjectile::eType::LootingFx);
}
