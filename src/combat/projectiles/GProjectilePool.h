#pragma once
// The pools of projectiles, one per kind (GProjectile::eType), made on first
// use with one item and without upper bound. An item is made once, by the
// content-effect manager's factory, with the resource object of the
// allocation that needed it; every allocation hands it a resource object and
// hides it, every free resets its segments (GProjectile::OnAllocItem,
// OnFreeItem). Items live until Destroy. A child object of GProjectileMgr,
// which is its only user. Main thread only.

#include <memory>

#include "combat/projectiles/GProjectile.h"
#include "core/GObjectPoolGroup.h"
#include "core/GSingletoneByComponent.h"

class GProjectilePool : public GSingletoneByComponent<GProjectilePool>,
                        public GObjectPoolEvent<GProjectile::eType, std::shared_ptr<GProjectile>> {
 public:
  using Item = std::shared_ptr<GProjectile>;

  GProjectilePool();

  void Update() override;

  // A projectile of the kind carrying `resource` (hidden), as a T; none with a
  // warning when the kind cannot be made, none (the item given back) when it
  // is not a T.
  template <class T>
  T* AllocItem(GProjectile::eType type, engine::GameObject* resource) {
    Item item = AllocShared(type, resource);
    T* typed = dynamic_cast<T*>(item.get());
    if (item && !typed) FreeItem(item);
    return typed;
  }
  Item AllocShared(GProjectile::eType type, engine::GameObject* resource);
  bool FreeItem(const Item& item);
  // Makes the kind's pool with 5 items; without a resource object no item can
  // be made, so the pool gets none.
  void PreCreate(GProjectile::eType type);
  void AllItemFree() { m_pool.AllItemFree(); }
  void Destroy() { m_pool.Destroy(); }

  // -- the pools' hooks
  Item CreateItem(const GProjectile::eType& type, const std::any& customData) override;
  void DestroyItem(const Item&) override {}
  bool IsExpired(const Item&) override { return false; }
  void OnPoolDestroy() override {}
  void OnCreateItem(const Item&, const std::any&) override {}
  void OnDestroyItem(const Item&) override {}
  void OnAllocItem(const Item& item, const std::any& customData) override;
  void OnFreeItem(const Item& item) override;

  GObjectPoolGroup<GProjectile::eType, Item> m_pool;
};
