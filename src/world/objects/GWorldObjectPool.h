#pragma once
// The family of world-object pools (monsters, NPCs and minions by table id,
// other players by job): a component singleton holding one pool group, the
// group's event handler. A new object is a scene object named after its class
// under the pool's own scene object, made with Create(data) and kept inactive;
// a failed Create destroys it. Allocation hands out the oldest free object of
// the key (one is made when none is free) and calls its OnAllocItem; freeing
// calls its OnFreeItem. Objects never expire. Destroy destroys every object,
// in use or free, and forgets the pools (new ones are made on demand).
//
//   class GMonsterPool : public GWorldObjectPool<GMonsterPool, GMonster, int32_t> {
//     static int32_t KeyOf(const GObjectData& data);   // the pool key of a model
//     static constexpr const char* kAllocFail = "...{0}";  // the allocation warning
//   };

#include <any>
#include <memory>

#include "core/GLog.h"
#include "core/GObjectPoolGroup.h"
#include "core/GSingletoneByComponent.h"
#include "engine/GameObject.h"
#include "startup/GPrefabTool.h"
#include "net/protocol/GObjectData.h"
#include "world/objects/GObjectResProxy.h"

template <class Self, class Item, class Key>
class GWorldObjectPool : public GSingletoneByComponent<Self>, public GObjectPoolEvent<Key, engine::Ref<Item>> {
 public:
  using ItemRef = engine::Ref<Item>;
  using Group = GObjectPoolGroup<Key, ItemRef>;

  GWorldObjectPool() { m_pool.Create(this); }

  void Update() override { m_pool.Update(); }

  // A free or new object for the model's key, taken; null with a warning.
  Item* AllocItem(const std::shared_ptr<GObjectData>& data) {
    if (!data) {
      GLog::LogWarning(Self::kAllocFail, "null");
      return nullptr;
    }
    Item* item = m_pool.AllocItem(Self::KeyOf(*data), std::any(data)).Get();
    if (!item) GLog::LogWarning(Self::kAllocFail, ObjectGuid(data->ObjectId));
    return item;
  }

  bool FreeItem(Item* item) {
    if (!item) {
      GLog::LogWarning("Free Item Is null");
      return false;
    }
    return m_pool.FreeItem(ItemRef(item));
  }

  void AllItemFree() { m_pool.AllItemFree(); }
  void Destroy() { m_pool.Destroy(); }
  Group& GetPoolGroup() { return m_pool; }

  // Group hooks.
  ItemRef CreateItem(const Key& /*key*/, const std::any& customData) override {
    const auto* data = std::any_cast<std::shared_ptr<GObjectData>>(&customData);
    Item* item = GPrefabTool::CreateInstance<Item>(this->transform(), "");
    if (!data || !item->Create(*data)) {
      item->Destroy();
      return ItemRef();
    }
    item->gameObject()->SetActive(false);
    return ItemRef(item);
  }
  void DestroyItem(const ItemRef& item) override {
    if (Item* i = item.Get()) i->Destroy();
  }
  bool IsExpired(const ItemRef& /*objItem*/) override { return false; }
  void OnPoolDestroy() override {}
  void OnCreateItem(const ItemRef& /*newItem*/, const std::any& /*customData*/) override {}
  void OnDestroyItem(const ItemRef& /*destroyItem*/) override {}
  void OnAllocItem(const ItemRef& allocItem, const std::any& /*customData*/) override {
    if (Item* i = allocItem.Get()) i->OnAllocItem();
  }
  void OnFreeItem(const ItemRef& freeItem) override {
    if (Item* i = freeItem.Get()) i->OnFreeItem();
  }

 protected:
  // Makes the key's pool with `count` objects when it has none, then preloads
  // the models of every free object of that key.
  void PreCreateModels(const std::shared_ptr<GObjectData>& data, int count) {
    if (!data) return;
    auto* pool = m_pool.PreCreate(Self::KeyOf(*data), count, std::any(data));
    if (!pool) return;
    for (const ItemRef& ref : pool->GetUnuseItems())
      if (Item* i = ref.Get()) i->GetObjectRes()->PreCreate();
  }

  Group m_pool;
};
