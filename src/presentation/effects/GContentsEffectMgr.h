#pragma once
// The flights of several pieces (loot souls, frost daggers).
//
// Contract: one pool of movementers for every kind; Play hands out the first
// free one (a free movementer serves whatever kind is asked) or makes one of
// the asked kind, begins it and answers it when it is of the type asked.
// Movementers go back only through Destroy and the manager's destruction. The
// kinds themselves are combat's (combat/projectiles/), as are the projectiles
// that Create makes for the projectile pool.
// Made on first use. Main thread only.

#include <any>
#include <memory>
#include <string>

#include "combat/projectiles/GProjectile.h"
#include "core/GObjectPool.h"
#include "core/GObjectPoolEvent.h"
#include "core/GSingletoneByClass.h"
#include "presentation/effects/GContent_Movementer.h"

class GContentsEffectMgr : public GSingletoneByClass<GContentsEffectMgr>,
                           public GObjectPoolEvent<std::shared_ptr<GContent_Movementer>,
                                                   std::shared_ptr<GContent_Movementer>> {
 public:
  using Item = std::shared_ptr<GContent_Movementer>;

  std::string m_LootFX;
  GObjectPool<Item, Item> m_Pool;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  template <class T>
  std::shared_ptr<T> Play(CFx type, const std::string& resName, const engine::Vector3& pos,
                          engine::GameObject* target, const engine::Vector3& scale, std::function<void()> callback,
                          engine::GameObject* owner, float prewaitTime, const engine::Vector4& custom) {
    Item movement = Begin(type, resName, pos, target, scale, std::move(callback), owner, prewaitTime, custom);
    return std::dynamic_pointer_cast<T>(movement);
  }
  // Back to the pool; false when it is not one of the pool's in use.
  bool Destroy(const Item& movement) { return m_Pool.FreeItem(movement); }
  // Prepares the loot flight (its movementer stays allocated).
  void PreLoad();
  // A new projectile of the kind (GProjectileFactory), none for an unknown kind.
  std::shared_ptr<GProjectile> Create(GProjectile::eType type);

  // -- the pool's hooks
  Item CreateItem(const Item& sourceObject, const std::any& customData) override;
  void DestroyItem(const Item&) override {}
  bool IsExpired(const Item& objItem) override;
  void OnPoolDestroy() override {}
  void OnCreateItem(const Item&, const std::any&) override {}
  void OnDestroyItem(const Item&) override {}
  void OnAllocItem(const Item&, const std::any&) override {}
  void OnFreeItem(const Item&) override {}

 private:
  Item Begin(CFx type, const std::string& resName, const engine::Vector3& pos, engine::GameObject* target,
             const engine::Vector3& scale, std::function<void()> callback, engine::GameObject* owner,
             float prewaitTime, const engine::Vector4& custom);
};
