#pragma once
// Bases of the component-like singletons. Each lives as a component on a scene
// object of its own: found in the loaded scenes, made from the object template of
// its attribute, or made as a new empty scene object named after the class.
//
//   class GTimeScheduler : public GSingletoneByComponent<GTimeScheduler> { ... };
//
// `GSingletoneByHost<T, Host>` holds the shared logic over the component class it
// derives from: `engine::Behaviour` for GSingletoneByComponent, the object-template
// pool for GSingletoneByPrefabPool (core/GSingletoneByPrefabPool.h), the world
// player for GSingletoneByPlayer.
// `Get()` returns null while the registry clears a lower destroy order, or when
// the object template cannot be made.

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneMgr.h"
#include "core/GSingletoneUtil.h"

template <class T, class Host>
class GSingletoneByHost : public Host, public GISingletone {
 public:
  static GSingletoneAttribute SingletoneAttribute() { return {}; }

  static T* Get() {
    if (T* cur = Current()) return cur;
    T* made = GSingletoneUtil::Get()->template GetInstance<T>();
    m_Instance.Reset(made);
    return made;
  }

  static bool IsSafe() {
    if (GSingletoneMgr::IsClearing()) return false;
    return Current() != nullptr;
  }
  // The instance while it is safe to use (made, and the registry not
  // clearing), else null; it makes none.
  static T* GetIfSafe() { return T::IsSafe() ? T::Get() : nullptr; }

  GSingletoneDestroyOrder GetDestroyOrder() final { return m_Attr.GetDestroyOrder(); }
  void SetAttribute(const GSingletoneAttribute& attr) final { m_Attr = attr; }
  void OnCreateInstance() override {}
  void OnReUseInstance() override {}
  void OnDestroyInstance() override { DestroyCurrentInstance(); }
  GSingletoneRegistration GetRegistration() final {
    GSingletoneRegistration r;
    r.life = static_cast<engine::Object*>(this)->Life();
    r.destroyCurrentInstance = &DestroyCurrentInstance;
    return r;
  }
  const GSingletoneAttribute& GetAttribute() const { return m_Attr; }

  // Destroys the scene object of the class's current instance (deferred) and
  // forgets it; the next Get makes a new one.
  static void DestroyCurrentInstance() {
    if (T* cur = m_Instance.Get()) {
      if (auto* go = cur->gameObject(); go && !go->IsDestroying()) engine::Object::Destroy(go);
    }
    m_Instance.Reset();
  }

 protected:
  // Unregisters (and so destroys) the singleton unless it is kept across loads.
  void RemoveUnlessKept() {
    if (!m_Attr.IsUseDontDestroy()) GSingletoneMgr::Get()->Remove(this);
  }
  // The current instance while its scene object lives and is not being destroyed.
  static T* Current() {
    T* cur = m_Instance.Get();
    if (!cur) return nullptr;
    auto* go = cur->gameObject();
    if (!go || go->IsDestroying() || cur->IsDestroying()) return nullptr;
    return cur;
  }

  GSingletoneAttribute m_Attr;
  static inline engine::Ref<T> m_Instance;
};

template <class T>
class GSingletoneByComponent : public GSingletoneByHost<T, engine::Behaviour> {
 public:
  void Destroy() { this->RemoveUnlessKept(); }
};

// The default host of a player singleton, for code of the core that cannot
// name the world's player (the avatar takes GPlayer as its host): a component
// with the player's overridable Destroy and its data-record test.
class GSingletonePlayerHost : public engine::Behaviour {
 public:
  virtual void Destroy() {}
  virtual bool IsSafeObjectData() const { return m_HasObjectData; }
  bool m_HasObjectData = false;
};

template <class T, class Host = GSingletonePlayerHost>
class GSingletoneByPlayer : public GSingletoneByHost<T, Host> {
 public:
  static bool IsSafe() {
    if (!GSingletoneByHost<T, Host>::IsSafe()) return false;
    return GSingletoneByHost<T, Host>::Current()->IsSafeObjectData();
  }
  void Destroy() override {
    Host::Destroy();
    this->RemoveUnlessKept();
  }
};
