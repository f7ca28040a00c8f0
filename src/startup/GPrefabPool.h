#pragma once
// A pool of reusable instances of object templates, one pool per template. A
// caller asks for an instance by template or by resource path; the pool hands
// out a spare instance (or makes one), activates it and parents it; FreeItem
// gives it back instead of destroying it. Templates loaded by path are cached
// for the life of the pool; callers waiting for the same path asynchronously are
// all served by one load, in call order. A pool that asks for it
// (m_RememberMisses) remembers a path whose template was not found as well, so
// asking again does not go to disk again: until the pool is destroyed
// (Destroy), a bundle is loaded or unloaded, or an asynchronous load of that
// path brings its template.
//
// A spare instance is inactive and a child of the pool's object; an instance in
// use is active and a child of the parent given at allocation (or of the pool's
// object). An instance destroyed by someone else (given back while it is being
// destroyed, or gone with a parent) is never handed out again. Failures are
// warnings and null/false results.
//
// Base of the effect, sound and character pools and of GSingletoneByPrefabPool.

#include <boost/describe/class.hpp>

#include <any>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/GObjectPoolGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/TypeName.h"

class GPrefabPool : public engine::Behaviour,
                    public GObjectPoolEvent<std::shared_ptr<engine::ObjectTemplate>, engine::Ref<engine::GameObject>> {
 public:
  using Template = std::shared_ptr<engine::ObjectTemplate>;
  using Item = engine::Ref<engine::GameObject>;
  using OnComplete = std::function<void(const std::string& path, engine::GameObject* instance, const std::any& customData)>;

  struct AsyncLoadInfo {
    OnComplete onComplete;
    std::any customData;
    engine::Transform* parentObj = nullptr;
    engine::Ref<engine::Transform> parentRef;  // the parent may go away while loading
  };

  GPrefabPool();

  // Pool-group hooks.
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;
  void DestroyItem(const Item& objItem) override;
  bool IsExpired(const Item& objItem) override;
  void OnPoolDestroy() override {}
  void OnCreateItem(const Item& /*newItem*/, const std::any& /*customData*/) override {}
  void OnDestroyItem(const Item& /*destroyItem*/) override {}
  void OnAllocItem(const Item& allocItem, const std::any& customData) override;
  void OnFreeItem(const Item& freeItem) override;

  void Update() override;
  virtual void Destroy();
  void DestroyPoolItem(engine::GameObject* objItem);

  void PreLoad();
  void PreCreate(const Template& sourceObject, int preCreatedCount);
  void PreCreateByPath(const std::string& path, int preCreatedCount);
  Template GetPrefabByPath(const std::string& path);
  Template GetItem(const std::string& path) { return GetPrefabByPath(path); }
  template <class T>
  T* GetItem(const std::string& path);

  engine::GameObject* AllocItem(const Template& sourceObject, engine::Transform* parentObj, const std::any& customData = {});
  engine::GameObject* AllocItem(const std::string& path, engine::Transform* parentObj, const std::any& customData = {});
  template <class T>
  T* AllocItem(const std::string& path, engine::Transform* parentObj, const std::any& customData = {});
  template <class T>
  T* AllocItem(const Template& sourceObject, engine::Transform* parentObj, const std::any& customData = {});

  void AsyncAllocItem(const std::string& path, OnComplete onComplete, engine::Transform* parentObj = nullptr,
                      const std::any& customData = {});
  // Called by the asynchronous loader.
  void OnAsyncLoadComplete(const std::string& path, const Template& prefab);

  bool FreeItem(engine::GameObject* itemObj);
  void AllItemFree() { m_pool.AllItemFree(); }
  void SetUpdateRequire(bool isUpdateRequire) { m_pool.SetUpdateRequire(isUpdateRequire); }

  GObjectPoolGroup<Template, Item>& GetPoolGroup() { return m_pool; }

  GObjectPoolGroup<Template, Item> m_pool;
  std::map<std::string, Template> m_PrefabsByPath;
  std::map<std::string, std::vector<AsyncLoadInfo>> m_AsyncLoadList;
  std::vector<Template> m_PreLoadList;
  // Paths looked up and not found, while the loaded bundles were those of
  // m_MissingBundleSet.
  std::set<std::string> m_MissingPaths;
  uint64_t m_MissingBundleSet = 0;
  bool m_RememberMisses = false;

 private:
  void Reparent(engine::GameObject* instance, engine::Transform* parentObj);
  // Drops the spare instances of the template that were destroyed elsewhere.
  void DropDestroyedSpares(const Template& sourceObject);
  static void Warn(const char* format, const std::string& typeName, const std::string& text);

  // The fields a template sets.
  BOOST_DESCRIBE_CLASS(GPrefabPool, (), (m_PreLoadList), (), ())
};

template <class T>
T* GPrefabPool::GetItem(const std::string& path) {
  Template prefab = GetPrefabByPath(path);
  if (!prefab) {
    Warn("GetItem<{0}> fail. {1}", engine::ShortTypeName<T>(), path);
    return nullptr;
  }
  engine::GameObject* preview = prefab->Preview();
  T* comp = preview ? preview->GetComponent<T>() : nullptr;
  if (!comp) Warn("prefab.GetComponent<{0}> fail. {1} ", engine::ShortTypeName<T>(), path);
  return comp;
}

template <class T>
T* GPrefabPool::AllocItem(const std::string& path, engine::Transform* parentObj, const std::any& customData) {
  engine::GameObject* go = AllocItem(path, parentObj, customData);
  if (!go) {
    Warn("GPrefabPool.AllocItem<{0}> fail. {1}", engine::ShortTypeName<T>(), path);
    return nullptr;
  }
  T* comp = go->GetComponent<T>();
  if (!comp) {
    Warn("GPrefabPool.GetComponent<{0}> fail. {1} ", engine::ShortTypeName<T>(), path);
    FreeItem(go);  // back to its pool rather than left in use
  }
  return comp;
}

template <class T>
T* GPrefabPool::AllocItem(const Template& sourceObject, engine::Transform* parentObj, const std::any& customData) {
  engine::GameObject* go = AllocItem(sourceObject, parentObj, customData);
  if (!go) return nullptr;
  T* comp = go->GetComponent<T>();
  if (!comp) {
    Warn("GPrefabPool.GetComponent<{0}> fail. {1}", engine::ShortTypeName<T>(), sourceObject->name + " (ObjectTemplate)");
    FreeItem(go);
  }
  return comp;
}
