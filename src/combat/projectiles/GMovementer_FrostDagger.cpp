/*
 * Keeps up to four waiting daggers for an owner and launches flights from the oldest. Begin must
 * come first: it stores the path, scale, owner and callback that Update allocates with, and opens
 * the slots. Update then grows or shrinks the row to a wanted count, and the two Shot forms fire
 * at a point or at an object. m_Data queues the daggers, m_Index the slots handed out, and
 * m_Indexer tells which slots are free.
 */
#include "combat/projectiles/GMovementer_FrostDagger.h"

#include <algorithm>

#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GMovementer_LootingFx.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectile_FrostDagger.h"
#include "core/GLog.h"
#include "engine/Transform.h"
#include "world/animation/GAnimCurveMgr.h"

engine::Quaternion GMovementer_FrostDagger::CalculateRot(float basic, float& result) {
  return GMovementer_LootingFx::CalculateRot(basic, result);
}

bool GMovementer_FrostDagger::Begin(const std::string& path, float prewaitTime, const engine::Vector3&,
                                    engine::GameObject* targetObj, const engine::Vector3& scale,
                                    engine::GameObject* owner, const engine::Vector4& customData,
                                    std::function<void()> onComplete) {
  // Checked before anything is stored, so a refused call leaves the earlier settings in place.
  if (!owner) {
    GLog::LogWarning("FrostDagger Needs Owner.");
    return false;
  }
  // These four entries are what limits the row; true means free.
  for (int32_t slot = 0; slot < 4; ++slot) m_Indexer[slot] = true;
  m_Path = path;
  m_Scale = scale;
  m_PrewaitTime = prewaitTime;
  m_Owner = owner;
  m_OnCompleted = std::move(onComplete);
  CustomData = customData;
  TargetObj = targetObj;
  return true;
}

bool GMovementer_FrostDagger::IsHere(const Dagger& dagger) const {
  GProjectileMgr* projectiles = GProjectileMgr::GetIfSafe();
  // The serial saved at allocation is passed along, so the question concerns that one allocation
  // and not just an address. Without a manager the dagger counts as gone.
  return projectiles && projectiles->IsLive(dagger.projectile, dagger.serial);
}

void GMovementer_FrostDagger::RemoveDagger(const Dagger& dagger) {
  // A dagger may have ended by itself, so its pointer is handed to Remove only after the check.
  if (IsHere(dagger)) GProjectileMgr::Get()->Remove(dagger.projectile);
}

void GMovementer_FrostDagger::Update(int32_t count) {
  if (count < 0) count = 0;
  // The size is taken once, before either loop, so at most one of them runs: going from 3 to 1
  // removes the two oldest, going from 1 to 3 adds two.
  const auto n = static_cast<int32_t>(m_Data.size());
  for (int32_t i = count; i < n; ++i) {
    RemoveDagger(m_Data.front());
    m_Data.pop_front();
    // Guards front() on an empty queue; the dagger itself is already removed by then.
    if (m_Index.empty()) continue;
    m_Indexer[m_Index.front()] = true;
    m_Index.pop_front();
  }
  for (int32_t i = n; i < count; ++i) {
    auto free = std::find_if(m_Indexer.begin(), m_Indexer.end(), [](const auto& slot) { return slot.second; });
    // Asked for six with an empty row and all slots free, the loop makes four, then warns once and
    // stops.
    if (free == m_Indexer.end()) {
      GLog::LogWarning("Projectile is Full");
      return;
    }
    GProjectileMgr* projectiles = GProjectileMgr::Get();
    auto* dagger = projectiles ? projectiles->Allocate<GProjectile_FrostDagger>(m_Path, m_Scale,
                                                                                 GProjectile::eType::Skill_FrostDagger)
                               : nullptr;
    // The slot is not yet marked as taken, so a failed allocation costs nothing and a later Update
    // can try again.
    if (!dagger) return;
    const int32_t slot = free->first;
    dagger->Initialize(slot, m_PrewaitTime, engine::Quaternion::identity(), m_Owner.Get(), CompleteCallback(),
                       std::any(), CustomData);
    free->second = false;
    GMovementExtension::OnShoted(dagger);
    // The serial must be read now, while the pointer surely belongs to this allocation; IsHere
    // compares against it later.
    m_Data.push_back({dagger, dagger->AllocSerial});
    m_Index.push_back(slot);
  }
}

bool GMovementer_FrostDagger::Shot(const engine::Vector3& targetPoint, float speed, OnCompletedFunc, std::any) {
  // The front dagger only lends its position: a separate Common projectile flies, and the dagger
  // stays in the queue. True is returned even when nothing could be launched.
  if (m_Data.empty() || !IsHere(m_Data.front())) return true;
  engine::GameObject* res = m_Data.front().projectile->ResourceGo.Get();
  const engine::Vector3 start = res ? res->transform()->position() : engine::Vector3::zero();
  GProjectile* missile = GProjectileMgr::Get()->Allocate<GProjectile>(m_Path, m_Scale, GProjectile::eType::Common);
  if (!missile) return true;
  // Without the manager the curve is null, which GTweener_EaseMgr evaluates as plain, uneased
  // progress.
  const engine::AnimationCurve* curve =
      GAnimCurveMgr::Get() ? GAnimCurveMgr::Get()->GetData(GAnimCurveMgr::eType::InOutBackLongStay) : nullptr;
  GMovementExtension::SetBaseData(missile, eEaseType::InOutBack, speed, start, targetPoint, std::any(), nullptr, true);
  GMovementExtension::SetEaseCustom(missile, curve, true);
  GMovementExtension::SetOwner(missile, m_Owner.Get(), engine::Vector3::zero(), true);
  GMovementExtension::OnShoted(missile);
  return true;
}

bool GMovementer_FrostDagger::Shot(engine::GameObject* targetObject, float speed, OnCompletedFunc complete,
                                   std::any data) {
  // Refused before the queue is touched, so a null target costs no dagger.
  if (!targetObject) {
    GLog::LogWarning("FrostDagger target is Null");
    return false;
  }
  if (m_Data.empty()) return true;
  // Copied, not referenced, because pop_front destroys the element. The pop comes before the live
  // check, so a dead dagger leaves the queue and uses up this call.
  const Dagger dagger = m_Data.front();
  m_Data.pop_front();
  if (!IsHere(dagger)) return true;
  GProjectile_FrostDagger* p = dagger.projectile;
  // False writes to the segment after the current one, leaving the dagger's present segment as it
  // is. Both points are zero because the destination comes from SetTarget below, through its
  // EndObj flag.
  GMovementExtension::SetBaseData(p, eEaseType::InOutBack, speed, engine::Vector3::zero(), engine::Vector3::zero(),
                                  std::move(data), std::move(complete), false);
  GMovementExtension::SetAcceleration(p, 0.001f, false);
  GMovementExtension::SetTarget(p, targetObject, engine::Vector3::zero(), false);
  GMovementExtension::OnShoted(p);
  return true;
}

void GMovementer_FrostDagger::Clear() {
  // Daggers already fired at an object have left the queue and fly on; only those still in it are
  // removed.
  for (const Dagger& dagger : m_Data) RemoveDagger(dagger);
  m_Data.clear();
  TargetObj = nullptr;
}
