#pragma once
// A set of GObjectPools keyed by a key that is also each pool's source; a pool
// is made for a key on first demand (with one item ahead) or by PreCreate.
//
// The pools the group's AllocItem has used are "active" until the group's
// FreeItem leaves them with nothing in use; only active pools are updated, and
// only after SetUpdateRequire(true). A use record per key counts the items handed
// out through the group and stamps the last free (unscaled time); nothing acts
// on it: pools go only through Destroy, DestroyPoolItemByKey and
// DestroyPoolItemByData. Pools stay at their address until destroyed; the
// handler is not owned and stays across Destroy. Keys need equality and appear
// in warnings by their text (ValueText.h). Main thread only.

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "core/GLog.h"
#include "core/GObjectPool.h"
#include "core/GTimer.h"
#include "engine/Time.h"
#include "core/ValueText.h"

template <class KeyType, class ObjectType>
class GObjectPoolGroup {
 public:
  using Pool = GObjectPool<KeyType, ObjectType>;
  using Event = GObjectPoolEvent<KeyType, ObjectType>;
  using Traits = GPoolItem<ObjectType>;

  class LifeTimeInfo {
   public:
    LifeTimeInfo() {
      UpdateAllocTime();
      UpdateFreeTime();
    }
    void UpdateAllocTime() {
      if (m_UseCount < 0) {
        GLog::LogWarning("UpdateAllocTime m_UseCount < 0!!");
        m_UseCount = 0;
      }
      ++m_UseCount;
    }
    void UpdateFreeTime() {
      LastUseTime = engine::Time::unscaledTime();
      if (--m_UseCount < 0) {
        GLog::LogWarning("UpdateFreeTime m_UseCount < 0!!");
        m_UseCount = 0;
      }
    }
    bool IsUsed() const { return m_UseCount != 0; }
    bool IsAutoDestroyTime() const { return m_UseCount <= 0 && engine::Time::unscaledTime() - LastUseTime > AutoDestroyTime; }

    float LastUseTime = 0;
    float AutoDestroyTime = 1800.0f;
    int m_UseCount = 0;
  };

  void Create(Event* handler) {
    m_EventFunc = handler;
    m_AutoDestroyTimer.Start(m_AutoDestroyCheckTime, 0.0f);
  }
  void SetUpdateRequire(bool isUpdateRequire) { m_IsUpdateActivePool = isUpdateRequire; }

  Pool* PreCreate(const KeyType& keyType, int preCreatedCount = 2, const std::any& customData = {}) {
    return CreateNewPool(keyType, preCreatedCount, customData, true);
  }

  // With `isPreCreate` an existing pool of the key is returned as it is;
  // otherwise an existing key is refused. A pool that cannot make its items is
  // destroyed with the items it made.
  Pool* CreateNewPool(const KeyType& keyType, int preCreatedCount, const std::any& customData, bool isPreCreate) {
    if (Entry* e = FindEntry(keyType)) {
      if (isPreCreate) return e->pool.get();
      GLog::LogWarning("same key arleady exists.! {0}", ValueText(keyType));
      return nullptr;
    }
    auto pool = std::make_unique<Pool>();
    if (!pool->Create(keyType, m_EventFunc, preCreatedCount, customData)) {
      GLog::LogWarning("newPool fail. {0}", ValueText(keyType));
      pool->Destroy();
      return nullptr;
    }
    Pool* raw = pool.get();
    m_PoolList.push_back(Entry{keyType, std::move(pool), LifeTimeInfo()});
    return raw;
  }

  ObjectType AllocItem(const KeyType& keyType, const std::any& customData = {}) {
    Entry* e = FindEntry(keyType);
    if (!e) {
      if (!CreateNewPool(keyType, 1, customData, false)) {
        GLog::LogWarning("CreateNewPool fail. {0}", ValueText(keyType));
        return ObjectType{};
      }
      e = FindEntry(keyType);
    }
    Pool* pool = e->pool.get();
    if (std::find(m_ActivePoolList.begin(), m_ActivePoolList.end(), pool) == m_ActivePoolList.end())
      m_ActivePoolList.push_back(pool);
    e->life.UpdateAllocTime();
    return pool->AllocItem(customData);
  }

  bool FreeItem(const ObjectType& itemObj) {
    if (Traits::IsNone(itemObj)) {
      GLog::LogWarning("Free Item Is null");
      return false;
    }
    for (size_t i = 0; i < m_PoolList.size(); ++i) {
      Pool* pool = m_PoolList[i].pool.get();
      if (!pool->FreeItem(itemObj)) continue;
      // The hook of that free may have changed the pool list; look the pool up again.
      Entry* again = FindEntryByPool(pool);
      if (!again) return true;
      if (again->pool->GetUseItemCount() == 0) std::erase(m_ActivePoolList, again->pool.get());
      again->life.UpdateFreeTime();
      return true;
    }
    return false;
  }

  void AllItemFree() {
    for (size_t i = 0; i < m_PoolList.size(); ++i) m_PoolList[i].pool->AllItemFree();
    for (Entry& e : m_PoolList)
      if (e.life.IsUsed()) e.life.UpdateFreeTime();
    m_ActivePoolList.clear();
  }

  void Update() {
    if (!m_IsUpdateActivePool) return;
    std::vector<Pool*> active = m_ActivePoolList;
    for (Pool* pool : active)
      if (FindEntryByPool(pool)) pool->Update();
  }

  // Destroys every pool; the handler stays, so new pools are made on demand.
  void Destroy() {
    std::vector<Entry> pools;
    pools.swap(m_PoolList);
    m_ActivePoolList.clear();
    for (Entry& e : pools) e.pool->Destroy();
  }

  void DestroyPoolItemByKey(const KeyType& key) {
    auto it = std::find_if(m_PoolList.begin(), m_PoolList.end(), [&](const Entry& e) { return e.key == key; });
    if (it == m_PoolList.end()) {
      GLog::LogWarning("DestroyPoolItemByKey not find!! {0}", ValueText(key));
      return;
    }
    std::unique_ptr<Pool> pool = std::move(it->pool);
    m_PoolList.erase(it);
    std::erase(m_ActivePoolList, pool.get());
    pool->Destroy();
  }

  // Returns the item and destroys its pool when nothing of it is in use any more.
  void DestroyPoolItemByData(const ObjectType& itemObj) {
    auto it = std::find_if(m_PoolList.begin(), m_PoolList.end(),
                           [&](const Entry& e) { return e.pool->ContainItem(itemObj); });
    if (it == m_PoolList.end()) return;
    Pool* pool = it->pool.get();
    pool->FreeItem(itemObj);
    if (pool->GetUseItemCount() != 0) return;
    auto again = std::find_if(m_PoolList.begin(), m_PoolList.end(), [&](const Entry& e) { return e.pool.get() == pool; });
    if (again == m_PoolList.end()) return;
    std::unique_ptr<Pool> owned = std::move(again->pool);
    m_PoolList.erase(again);
    std::erase(m_ActivePoolList, pool);
    owned->Destroy();
  }

  // Inspection.
  Pool* GetPool(const KeyType& key) {
    Entry* e = FindEntry(key);
    return e ? e->pool.get() : nullptr;
  }
  const LifeTimeInfo* GetLifeTimeInfo(const KeyType& key) {
    Entry* e = FindEntry(key);
    return e ? &e->life : nullptr;
  }
  size_t GetPoolCount() const { return m_PoolList.size(); }
  const std::vector<Pool*>& GetActivePools() const { return m_ActivePoolList; }
  GTimer& GetAutoDestroyTimer() { return m_AutoDestroyTimer; }

 private:
  struct Entry {
    KeyType key;
    std::unique_ptr<Pool> pool;
    LifeTimeInfo life;
  };
  Entry* FindEntry(const KeyType& key) {
    for (Entry& e : m_PoolList)
      if (e.key == key) return &e;
    return nullptr;
  }
  Entry* FindEntryByPool(const Pool* pool) {
    for (Entry& e : m_PoolList)
      if (e.pool.get() == pool) return &e;
    return nullptr;
  }

  // One entry per key, in the order the pools were made: the pool and its use record.
  std::vector<Entry> m_PoolList;
  std::vector<Pool*> m_ActivePoolList;
  Event* m_EventFunc = nullptr;
  bool m_IsUpdateActivePool = false;
  GTimer m_AutoDestroyTimer;
  float m_AutoDestroyCheckTime = 60.0f;
};
