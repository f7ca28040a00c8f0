/*
 * Hands out instances of object templates and takes them back for reuse. A path is first resolved
 * to a template through m_PrefabsByPath; m_pool then supplies a spare or new instance, using the
 * item hooks here to create, switch and destroy it. Asynchronous requests wait in m_AsyncLoadList
 * until the shared loader reports, then take the same allocation route. Failed lookups can be
 * remembered too, but only for as long as the set of loaded bundles stays the same.
 */
#include "startup/GPrefabPool.h"

#include "core/GLog.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GPrefabAsyncLoaderMgr.h"
#include "startup/GPrefabTool.h"

GPrefabPool::GPrefabPool() { m_pool.Create(this); }

void GPrefabPool::Warn(const char* format, const std::string& typeName, const std::string& text) {
  GLog::LogWarning(format, typeName, text);
}

GPrefabPool::Item GPrefabPool::CreateItem(const Template& sourceObject, const std::any& /*customData*/) {
  GPrefabTool* tool = GPrefabTool::Get();
  engine::GameObject* go = tool ? tool->Instantiate(sourceObject, nullptr) : nullptr;
  if (!go) return nullptr;
  // A new instance waits inactive under the pool, just as a freed one does; OnAllocItem switches
  // it on.
  go->SetActive(false);
  go->transform()->SetParent(transform(), true);
  return Item(go);
}

void GPrefabPool::DestroyItem(const Item& objItem) {
  // Without the tool, the object is destroyed directly so that it does not stay behind.
  if (GPrefabTool* tool = GPrefabTool::Get()) tool->DestroyObj(objItem.Get());
  else if (engine::GameObject* go = objItem.Get()) engine::Object::Destroy(go);
}

// No item counts as expired, however long it lies unused.
bool GPrefabPool::IsExpired(const Item& /*objItem*/) { return false; }

void GPrefabPool::OnAllocItem(const Item& allocItem, const std::any& /*customData*/) {
  if (engine::GameObject* go = allocItem.Get()) go->SetActive(true);
}

void GPrefabPool::OnFreeItem(const Item& freeItem) {
  engine::GameObject* go = freeItem.Get();
  if (!go) return;
  go->SetActive(false);
  // An instance already below the pool stays where it is; one that was handed to another parent is
  // brought back, so it no longer depends on that parent's life.
  if (!go->transform()->IsChildOf(transform())) go->transform()->SetParent(transform(), false);
}

void GPrefabPool::Update() { m_pool.Update(); }

void GPrefabPool::Destroy() {
  m_pool.Destroy();
  m_MissingPaths.clear();
}

void GPrefabPool::DestroyPoolItem(engine::GameObject* objItem) { m_pool.DestroyPoolItemByData(Item(objItem)); }

void GPrefabPool::PreLoad() {
  // Two instances for each listed template; empty entries are skipped.
  for (const auto& prefab : m_PreLoadList)
    if (prefab) m_pool.PreCreate(prefab, 2);
}

void GPrefabPool::PreCreate(const Template& sourceObject, int preCreatedCount) {
  if (!sourceObject) {
    GLog::LogWarning("sourceObject is null");
    return;
  }
  m_pool.PreCreate(sourceObject, preCreatedCount);
}

void GPrefabPool::PreCreateByPath(const std::string& path, int preCreatedCount) {
  // Through the cache, so that the instances serve later allocations by path.
  if (Template prefab = GetPrefabByPath(path)) PreCreate(prefab, preCreatedCount);
}

GPrefabPool::Template GPrefabPool::GetPrefabByPath(const std::string& path) {
  if (auto it = m_PrefabsByPath.find(path); it != m_PrefabsByPath.end()) return it->second;
  // A miss holds for one bundle set only. If a path was missed at version 3 and the version is now
  // 4, all misses are dropped and the path is looked up again.
  if (const uint64_t bundles = AssetBundles::GAssetBundleMgr::LoadedBundleSetVersion(); bundles != m_MissingBundleSet) {
    m_MissingPaths.clear();  // what was missing may be in the bundles now
    m_MissingBundleSet = bundles;
  }
  Template prefab;
  // A remembered miss skips the lookup but still ends in the warning and null below.
  if (!m_MissingPaths.count(path)) {
    GPrefabTool* tool = GPrefabTool::Get();
    prefab = tool ? tool->GetPrefab(path) : nullptr;
    // Without the tool nothing was looked up, so that failure is not recorded as a miss.
    if (!prefab && tool && m_RememberMisses) m_MissingPaths.insert(path);
  }
  if (!prefab) {
    GLog::LogWarning("GetPrefeb find fail. {0}", path);
    return nullptr;
  }
  m_PrefabsByPath.emplace(path, prefab);
  return prefab;
}

// A null parent means the pool's own transform; an instance already under its target is not moved.
void GPrefabPool::Reparent(engine::GameObject* instance, engine::Transform* parentObj) {
  engine::Transform* target = parentObj ? parentObj : transform();
  if (instance->transform()->parent() != target) instance->transform()->SetParent(target, false);
}

void GPrefabPool::DropDestroyedSpares(const Template& sourceObject) {
  // A caller may destroy its instance and still give it back; such a spare
  // would come out of the pool dead, or die at the end of the frame it was
  // handed out in.
  // Spares are handed out from the front, so only the front needs looking at:
  // a dead spare further back is dropped when it gets there.
  if (auto* pool = m_pool.GetPool(sourceObject)) {
    // The loop stops at the first live spare: from dead, dead, live, dead it drops two and leaves
    // the last for a later call.
    auto& spares = pool->GetUnuseItems();
    while (!spares.empty() && engine::IsNullOrDestroying(spares.front().Get())) spares.pop_front();
  }
}

engine::GameObject* GPrefabPool::AllocItem(const Template& sourceObject, engine::Transform* parentObj,
                                           const std::any& customData) {
  if (!sourceObject) return nullptr;
  // Has to run before the allocation, which could otherwise take a destroyed spare from the front.
  DropDestroyedSpares(sourceObject);
  engine::GameObject* go = m_pool.AllocItem(sourceObject, customData).Get();
  if (!go) return nullptr;
  Reparent(go, parentObj);
  return go;
}

engine::GameObject* GPrefabPool::AllocItem(const std::string& path, engine::Transform* parentObj,
                                           const std::any& customData) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabPool.AllocItem prefabPath empty.");
    return nullptr;
  }
  Template prefab = GetPrefabByPath(path);
  if (!prefab) return nullptr;
  return AllocItem(prefab, parentObj, customData);
}

void GPrefabPool::AsyncAllocItem(const std::string& path, OnComplete onComplete, engine::Transform* parentObj,
                                 const std::any& customData) {
  // With the template cached, the callback runs inside this call, before it returns; callers must
  // be ready for that.
  if (m_PrefabsByPath.count(path)) {
    engine::GameObject* instance = AllocItem(path, parentObj, customData);
    if (onComplete) onComplete(path, instance, customData);
    return;
  }
  auto [it, isNew] = m_AsyncLoadList.try_emplace(path);
  // The raw pointer only records whether a parent was asked for; the reference tells whether it
  // still exists when the load ends.
  it->second.push_back({std::move(onComplete), customData, parentObj, engine::Ref<engine::Transform>(parentObj)});
  // Only the first waiter asks the loader. Two calls for one path during its load make one request
  // and, once it succeeds, one allocation each, in call order.
  if (!isNew) return;
  GPrefabAsyncLoaderMgr* loader = GPrefabAsyncLoaderMgr::Get();
  if (!loader) return;
  // The load may end after this pool is gone; the reference then gives null and the result is
  // dropped.
  engine::Ref<GPrefabPool> self(this);
  loader->RequestLoad(path, [self](const std::string& p, const Template& prefab) {
    if (GPrefabPool* pool = self.Get()) pool->OnAsyncLoadComplete(p, prefab);
  });
}

void GPrefabPool::OnAsyncLoadComplete(const std::string& path, const Template& prefab) {
  auto it = m_AsyncLoadList.find(path);
  std::vector<AsyncLoadInfo> waiters;
  if (it != m_AsyncLoadList.end()) {
    // Moved out before any callback runs, so a callback that asks for this path again starts a new
    // list instead of changing the one being walked.
    waiters = std::move(it->second);
    m_AsyncLoadList.erase(it);
  }
  if (!prefab) {
    // Every waiter hears that nothing came; a later request asks the loader again.
    GLog::LogWarning("async load prefeb is null. {0}", path);
    for (auto& w : waiters)
      if (w.onComplete) w.onComplete(path, nullptr, w.customData);
    return;
  }
  Template use = prefab;
  // A synchronous allocation may have cached the path during the load. The cached template wins,
  // so instances of one path keep coming from the same template's spares.
  if (auto cached = m_PrefabsByPath.find(path); cached != m_PrefabsByPath.end()) {
    GLog::LogWarning("already load complete. {0}", path);
    use = cached->second;
  } else {
    m_PrefabsByPath.emplace(path, prefab);
    // The load has disproved any miss remembered for this path.
    m_MissingPaths.erase(path);
  }
  for (auto& w : waiters) {
    // A parent destroyed while loading: the instance goes under the pool instead.
    engine::Transform* parent = w.parentObj && w.parentRef.Get() ? w.parentRef.Get() : nullptr;
    // The instance can be null even with a template; the waiter is still called, so callbacks must
    // test it.
    engine::GameObject* instance = AllocItem(use, parent, w.customData);
    if (w.onComplete) w.onComplete(path, instance, w.customData);
  }
}

// False for null; otherwise the answer is the inner pool's.
bool GPrefabPool::FreeItem(engine::GameObject* itemObj) {
  if (!itemObj) return false;
  return m_pool.FreeItem(Item(itemObj));
}
