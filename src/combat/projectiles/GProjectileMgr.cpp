/*
 * Pairs projectiles with resource objects, steps the live ones and returns both halves to their
 * pools. An allocation takes the resource first, and Attach gives it back if no fitting projectile
 * can be had. Removal has two stages: Note marks an entry and queues its iterator, and RemoveNoted
 * releases and erases it. LoopQueue can therefore walk the list while callbacks ask for removals,
 * with m_Walking and m_DestroyAfterWalk recording what has to wait.
 */
#include "combat/projectiles/GProjectileMgr.h"

#include <algorithm>

#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectilePool.h"
#include "core/GLog.h"
#include "engine/Transform.h"
#include "startup/GPrefabPool.h"
#include "startup/GPrefabTool.h"

GProjectileMgr::GProjectileMgr() { m_Nodes.reserve(64); }

GProjectileMgr::~GProjectileMgr() = default;

void GProjectileMgr::OnCreateInstance() {
  GSingletoneByComponent::OnCreateInstance();
  m_ResPoolMgr = GPrefabTool::CreateInstance<GPrefabPool>(transform(), "GPrefabPool");
  m_ProjPoolMgr = GPrefabTool::CreateInstance<GProjectilePool>(transform(), "GProjectilePool");
}

void GProjectileMgr::OnDestroy() {
  // Every flight reads the data of a projectile of this manager: none may outlive them.
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->RemoveAll();
}

GPrefabPool* GProjectileMgr::GetResPoolMgr() const { return m_ResPoolMgr.Get(); }
GProjectilePool* GProjectileMgr::GetProjPoolMgr() const { return m_ProjPoolMgr.Get(); }

GProjectile* GProjectileMgr::AllocateByPath(const std::string& sourcePath, const engine::Vector3& scale, eType type,
                                            Accepts accepts) {
  if (sourcePath.empty()) {
    GLog::LogWarning("sourcePath is null");
    return nullptr;
  }
  engine::GameObject* resource = m_ResPoolMgr ? m_ResPoolMgr->AllocItem(sourcePath, nullptr) : nullptr;
  if (!resource) {
    GLog::LogWarning("projectileObj is null. SourcePaht is Wrong : {0}", sourcePath);
    return nullptr;
  }
  return Attach(resource, scale, type, accepts);
}

GProjectile* GProjectileMgr::AllocateByPrefab(const Template& sourcePrefab, const engine::Vector3& scale, eType type,
                                              Accepts accepts) {
  if (!sourcePrefab) {
    GLog::LogWarning("sourcePath is null");
    return nullptr;
  }
  engine::GameObject* resource = m_ResPoolMgr ? m_ResPoolMgr->AllocItem(sourcePrefab, nullptr) : nullptr;
  if (!resource) {
    GLog::LogWarning("projectileObj is null. SourcePrefabName : {0}", sourcePrefab->name);
    return nullptr;
  }
  return Attach(resource, scale, type, accepts);
}

GProjectile* GProjectileMgr::Attach(engine::GameObject* resource, engine::Vector3 scale, eType type, Accepts accepts) {
  // A scale of zero on all axes counts as not given and becomes (1, 1, 1); one such as (1, 0, 1)
  // is kept.
  if (scale == engine::Vector3::zero()) scale = engine::Vector3::one();
  resource->transform()->SetLocalScale(scale);
  std::shared_ptr<GProjectile> projectile = m_ProjPoolMgr ? m_ProjPoolMgr->AllocShared(type, resource) : nullptr;
  // Allocate casts the result with static_cast, so an object of another class must be refused
  // here.
  if (projectile && !accepts(projectile.get())) {
    m_ProjPoolMgr->FreeItem(projectile);
    projectile.reset();
  }
  if (!projectile) {
    // Nothing flies it: the instance goes back rather than stay shown.
    m_ResPoolMgr->FreeItem(resource);
    return nullptr;
  }
  m_Datas.push_back(Live{projectile, false});
  return projectile.get();
}

GProjectileMgr::List::iterator GProjectileMgr::FindLive(const GProjectile* projectile) {
  return std::find_if(m_Datas.begin(), m_Datas.end(),
                      [&](const Live& live) { return live.projectile.get() == projectile; });
}

bool GProjectileMgr::IsLive(const GProjectile* projectile, uint32_t serial) const {
  if (!projectile) return false;
  // The pointer is looked up in the list before its serial is read, so a stale one is never
  // dereferenced. An entry already noted counts as gone.
  for (const Live& live : m_Datas)
    if (live.projectile.get() == projectile) return !live.noted && projectile->AllocSerial == serial;
  return false;
}

void GProjectileMgr::Note(List::iterator node) {
  // A second entry for the same node would make RemoveNoted erase it twice. The queued iterators
  // stay valid because a std::list keeps them through other insertions and erasures.
  if (node->noted) return;
  node->noted = true;
  m_Nodes.push_back(node);
}

void GProjectileMgr::Release(Live& live) {
  GProjectile& projectile = *live.projectile;
  // The flight goes first, while ResourceGo still names its object; otherwise it could go on
  // moving an object already back in the pool.
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->Remove(projectile.ResourceGo.Get());
  if (m_ResPoolMgr && projectile.ResourceGo) m_ResPoolMgr->FreeItem(projectile.ResourceGo.Get());
  if (m_ProjPoolMgr) m_ProjPoolMgr->FreeItem(live.projectile);
}

void GProjectileMgr::RemoveNoted() {
  for (List::iterator node : m_Nodes) {
    Release(*node);
    m_Datas.erase(node);
  }
  m_Nodes.clear();
}

void GProjectileMgr::Remove(GProjectile* projectile) {
  auto node = FindLive(projectile);
  if (node == m_Datas.end() || node->noted) return;
  Note(node);
  if (!m_Walking) RemoveNoted();
}

void GProjectileMgr::LoopQueue() {
  if (m_Datas.empty()) return;
  m_Walking = true;
  // A projectile allocated by a callback during the walk joins the end of the list and is still
  // reached in this same walk.
  for (auto it = m_Datas.begin(); it != m_Datas.end(); ++it) {
    // An earlier projectile's step may have removed this one, so it must not be stepped again.
    if (it->noted) continue;
    GProjectile& projectile = *it->projectile;
    if (projectile.IsPlaying)
      projectile.Update();
    else
      Note(it);
  }
  m_Walking = false;
  RemoveNoted();
  if (m_DestroyAfterWalk) {
    m_DestroyAfterWalk = false;
    Destroy();
  }
}

void GProjectileMgr::RemoveAll() {
  for (auto it = m_Datas.begin(); it != m_Datas.end(); ++it) Note(it);
  // With every entry noted, the rest of the walk skips them, and LoopQueue destroys the pools once
  // it has finished.
  if (m_Walking) {
    m_DestroyAfterWalk = true;
    return;
  }
  // Entries must be released before the pools are destroyed, since Release hands their objects
  // back to those pools.
  RemoveNoted();
  Destroy();
}

void GProjectileMgr::Destroy() {
  if (m_ResPoolMgr) m_ResPoolMgr->Destroy();
  if (m_ProjPoolMgr) m_ProjPoolMgr->Destroy();
}
