#pragma once
// An engine component that owns a pool group of components and is its own
// handler: items are `ObjectType` components (kept as engine::Ref), made by a
// subclass's CreateItem. Handed-out items are activated; returned items are
// deactivated and moved under the pool's object. The group is updated every frame.

#include <any>

#include "core/GObjectPoolGroup.h"
#include "core/GSingletoneByComponent.h"
#include "engine/GameObject.h"

template <class SourceType, class ObjectType>
class GComponentBasePool : public engine::Behaviour, public GObjectPoolEvent<SourceType, engine::Ref<ObjectType>> {
 public:
  using Item = engine::Ref<ObjectType>;

  void Awake() override { m_pool.Create(this); }
  void Update() override { m_pool.Update(); }

  void SetUpdateRequire(bool isUpdateRequire) { m_pool.SetUpdateRequire(isUpdateRequire); }
  void AllItemFree() { m_pool.AllItemFree(); }
  virtual void Destroy() { m_pool.Destroy(); }

  ObjectType* AllocItem(const SourceType& sourceType, const std::any& customData = {}) {
    return m_pool.AllocItem(sourceType, customData).Get();
  }
  // False for none or an item whose scene object is gone or going.
  bool FreeItem(ObjectType* itemObj) {
    if (!itemObj || !itemObj->gameObject() || itemObj->gameObject()->IsDestroying()) return false;
    return m_pool.FreeItem(Item(itemObj));
  }

  // Handler defaults: nothing is made unless a subclass makes it.
  Item CreateItem(const SourceType&, const std::any&) override { return nullptr; }
  void DestroyItem(const Item&) override {}
  bool IsExpired(const Item&) override { return false; }
  void OnPoolDestroy() override {}
  void OnCreateItem(const Item&, const std::any&) override {}
  void OnDestroyItem(const Item&) override {}
  void OnAllocItem(const Item& allocItem, const std::any&) override {
    if (ObjectType* item = allocItem.Get()) item->gameObject()->SetActive(true);
  }
  void OnFreeItem(const Item& freeItem) override {
    ObjectType* item = freeItem.Get();
    if (!item) return;
    item->gameObject()->SetActive(false);
    if (item->transform()->parent() != this->transform()) item->transform()->SetParent(this->transform(), false);
  }

  GObjectPoolGroup<SourceType, Item>& GetPoolGroup() { return m_pool; }

 protected:
  GObjectPoolGroup<SourceType, Item> m_pool;
};

// A component pool that is also a component singleton (see GSingletoneByComponent).
template <class T, class SourceType, class ObjectType>
class GSingletoneByComponentBasePool : public GSingletoneByHost<T, GComponentBasePool<SourceType, ObjectType>> {
 public:
  // Unregisters (and so destroys) the singleton unless it is kept across loads.
  void DestroyInstance() { this->RemoveUnlessKept(); }
};
