/*
 * Gives a loot spark its two flight legs. Create makes both segments, and Initialize fills them in
 * order, the burst first and the homing leg second. The burst is set to start the next leg by
 * itself and to leave the projectile in place; the homing leg does the removal and carries the
 * callback.
 */
#include "combat/projectiles/GProjectile_LootingFx.h"

#include "combat/projectiles/GProjectileCtrl.h"
#include "core/GLog.h"
#include "core/GUtil_Random.h"
#include "engine/Transform.h"
#include "world/animation/GAnimCurveMgr.h"

namespace {
// How far and how high the burst of the spark of an index goes.
struct Burst {
  float rangeMin, rangeMax, height;
};
// The caller draws a random distance between rangeMin and rangeMax. Index 1, for example, gives
// 2.0 to 2.5 with height 1.5; negative indexes and those above 2 share the default.
Burst BurstOf(int32_t index) {
  switch (index) {
    case 0: return {1.0f, 1.5f, 0.9f};
    case 1: return {2.0f, 2.5f, 1.5f};
    case 2: return {2.5f, 4.0f, 2.5f};
    default: return {2.1f, 3.0f, 2.0f};
  }
}
}  // namespace

bool GProjectile_LootingFx::Create(eType type, const std::any& customData) {
  MakeCtrls(2);
  return GProjectile::Create(type, customData);
}

void GProjectile_LootingFx::Initialize(int32_t index, float preInterval, const engine::Quaternion& rotation,
                                       const engine::Vector3& startPos, engine::GameObject* targetObj,
                                       OnCompletedFunc proj, std::any data, const engine::Vector4& customdata) {
  // The burst goes first because it moves the resource object to the start point, and InitPhase1
  // reads that object's position as its own start.
  InitPhase0(index, preInterval, rotation, startPos, targetObj, customdata);
  InitPhase1(targetObj, std::move(proj), std::move(data));
}

bool GProjectile_LootingFx::InitPhase0(int32_t index, float preInterval, const engine::Quaternion& rotation,
                                       const engine::Vector3& startPos, engine::GameObject* targetObj,
                                       const engine::Vector4& customdata) {
  if (!targetObj) {
    GLog::LogWarning("Projectile LootingFx");
    return false;
  }
  GProjectileCtrl* ctrl = SearchCtrl(0);
  if (!ctrl) {
    GLog::LogWarning("Projectile LootingFx have no Ctrls.");
    return false;
  }
  GMovementData& data = ctrl->Datas;
  if (!data.Actor) data.SetActor(this);
  if (ResourceGo) ResourceGo->transform()->SetPosition(startPos);
  const engine::AnimationCurve* curve =
      GAnimCurveMgr::Get() ? GAnimCurveMgr::Get()->GetData(GAnimCurveMgr::eType::LootingFxCreate) : nullptr;
  const Burst burst = BurstOf(index);
  const float range = GUtil::Random(burst.rangeMin, burst.rangeMax);
  // The rotation turns only the forward offset, and the drop is taken from the world height. With
  // no rotation, range 3, start (1, 5, 2) and customdata.x 0.5, the end is (1, 4.5, 5).
  const engine::Vector3 end =
      rotation * engine::Vector3(0, 0, range) + engine::Vector3(startPos.x, startPos.y - customdata.x, startPos.z);
  // Speed grows with the range, so the ratio of the two keeps the same bounds for near and far
  // sparks: range 2 gives 3.6 to 4.6, range 4 gives 7.2 to 9.2.
  const float speed = range * GUtil::Random(1.8f, 2.3f);
  data.SetBaseData(data.Actor, eEaseType::Linear, speed, startPos, end, std::any(), nullptr)
      .SetFixedPath(0, 0.5f, burst.height, 0.5f, ePathType::CatmullRom, 10)
      .SetAutoRemove(false)
      .SetAutoNextShot(true)
      .SetPreInterval(preInterval, true)
      .SetEaseCustom(curve);
  return true;
}

bool GProjectile_LootingFx::InitPhase1(engine::GameObject* targetObj, OnCompletedFunc proj, std::any data) {
  GProjectileCtrl* ctrl = SearchCtrl(1);
  if (!ctrl) {
    GLog::LogWarning("Projectile LootingFx have no Ctrls.");
    return false;
  }
  GMovementData& d = ctrl->Datas;
  if (!d.Actor) d.SetActor(this);
  // Gives a speed from 7.2 to 9.2, whatever the distance to the target.
  const float speed = GUtil::Random(1.8f, 2.3f) * 4;
  const engine::Vector3 start = ResourceGo ? ResourceGo->transform()->position() : engine::Vector3::zero();
  d.SetBaseData(d.Actor, eEaseType::Linear, speed, start, engine::Vector3::zero(), std::any(), nullptr)
      .SetFixedPath(0, 0.2f, 2.3f, 0.2f, ePathType::CatmullRom, 10)
      .SetAutoRemove(true)
      .SetTarget(targetObj, engine::Vector3::zero())
      .SetUseCurTrans(true)
      .SetPreInterval(0, false)
      .SetAcceleration(1)
      // The spark reports its arrival at the end of its last leg.
      .SetCompletedFunc(std::move(proj), std::move(data));
  return true;
}
