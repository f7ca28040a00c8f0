/*
 * Links the projectile pools to the code that makes, hands out and takes back projectiles. An
 * allocation packs its resource object into a std::any, which comes back through the hooks below:
 * CreateItem uses it for a new item, OnAllocItem for the allocation itself. Frees end in
 * OnFreeItem.
 */
#include "combat/projectiles/GProjectilePool.h"

#include "core/GLog.h"
#include "presentation/effects/GContentsEffectMgr.h"

GProjectilePool::GProjectilePool() { m_pool.Create(this); }

void GProjectilePool::Update() { m_pool.Update(); }

GProjectilePool::Item GProjectilePool::AllocShared(GProjectile::eType type, engine::GameObject* resource) {
  Item item = m_pool.AllocItem(type, std::any(resource));
  if (!item) {
    GLog::LogWarning("GProjectile AllocItem fail. {0}", type);
    return nullptr;
  }
  if (engine::GameObject* res = item->ResourceGo.Get()) res->SetActive(false);
  return item;
}

bool GProjectilePool::FreeItem(const Item& item) {
  if (!item) {
    GLog::LogWarning("Free Item Is null");
    return false;
  }
  return m_pool.FreeItem(item);
}

void GProjectilePool::PreCreate(GProjectile::eType type) { m_pool.PreCreate(type, 5); }

GProjectilePool::Item GProjectilePool::CreateItem(const GProjectile::eType& type, const std::any& customData) {
  GContentsEffectMgr* effects = GContentsEffectMgr::Get();
  Item item = effects ? effects->Create(type) : nullptr;
  if (!item) return nullptr;
  // A failed item is torn down here, since the null result means the pool never receives it.
  if (!item->Create(type, customData)) {
    item->Destroy();
    return nullptr;
  }
  return item;
}

void GProjectilePool::OnAllocItem(const Item& item, const std::any& customData) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so the item then gets no resource.
  engine::GameObject* const* resource = std::any_cast<engine::GameObject*>(&customData);
  item->OnAllocItem(resource ? *resource : nullptr);
}

void GProjectilePool::OnFreeItem(const Item& item) { item->OnFreeItem(); }
