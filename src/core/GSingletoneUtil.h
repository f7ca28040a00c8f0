#pragma once
// Creation steps shared by the component-like singleton bases: the attribute
// lookup, the check against the registry's clearing, and finding, making and
// registering the instance of a component singleton.

#include <functional>
#include <string>

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneMgr.h"
#include "engine/Engine.h"
#include "engine/TypeName.h"

class GSingletoneUtil {
 public:
  static GSingletoneUtil* Get() {
    static GSingletoneUtil instance;
    return &instance;
  }

  template <class T>
  GSingletoneAttribute GetAttributeInfo() {
    return T::SingletoneAttribute();
  }

  template <class T>
  bool CheckException();

  template <class T>
  T* GetInstance();

  // Makes an instance of the object template at a path (no parent) and returns
  // its root object, or null with a warning. Bound by the template tool at start-up.
  using TemplateInstantiator = std::function<engine::GameObject*(const std::string& path)>;
  static void SetTemplateInstantiator(TemplateInstantiator f) { TemplateInstantiatorRef() = std::move(f); }

  // A new scene object named after `name`, or after the class when the name is
  // empty, under `parent` when one is given, carrying a new T.
  template <class T>
  static T* CreateInstance(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name.empty() ? engine::ShortTypeName<T>() : name, parent);
    return go->AddComponent<T>();
  }

  // The component T of a new instance of the template at `path`; none when the
  // template cannot be made or lacks T (the instance is then destroyed).
  template <class T>
  static T* AllocPrefab(const std::string& path, engine::Transform* parent);

 private:
  static TemplateInstantiator& TemplateInstantiatorRef() {
    static TemplateInstantiator f;
    return f;
  }
  static void WarnAllocFail(const std::string& path, const std::string& className);
  static void WarnClearStart(const std::string& className);
  static void WarnNoTemplateLoader(const std::string& path);
};

template <class T>
bool GSingletoneUtil::CheckException() {
  GSingletoneMgr* mgr = GSingletoneMgr::Get();
  if (!mgr->IsClearStart()) return true;
  if (GetAttributeInfo<T>().GetDestroyOrder() >= mgr->GetCurrentDestroyOrder()) return true;
  WarnClearStart(std::string(engine::TypeName<T>()));
  return false;
}

template <class T>
T* GSingletoneUtil::AllocPrefab(const std::string& path, engine::Transform* parent) {
  auto& make = TemplateInstantiatorRef();
  if (!make) {
    WarnNoTemplateLoader(path);
    return nullptr;
  }
  engine::GameObject* go = make(path);
  if (!go) return nullptr;
  if (parent) go->transform()->SetParent(parent, false);
  T* comp = go->GetComponent<T>();
  if (!comp) {
    engine::Object::Destroy(go);
    WarnAllocFail(path, engine::ShortTypeName<T>());
    return nullptr;
  }
  return comp;
}

template <class T>
T* GSingletoneUtil::GetInstance() {
  if (!CheckException<T>()) return nullptr;
  T* found = engine::GameObject::FindObjectOfType<T>();
  GSingletoneAttribute attr = GetAttributeInfo<T>();
  T* instance = nullptr;
  if (!found) {
    if (attr.GetPrefabPath().empty())
      instance = CreateInstance<T>(nullptr, "");
    else
      instance = AllocPrefab<T>(attr.GetPrefabPath(), nullptr);
    // A template that could not be made: no instance, nothing registered.
    if (!instance) return nullptr;
    instance->SetAttribute(attr);
    instance->OnCreateInstance();
  } else {
    instance = found;
    instance->SetAttribute(attr);
    instance->OnReUseInstance();
  }
  GSingletoneMgr::Get()->Add(instance);
  if (attr.IsUseDontDestroy()) {
    if (auto* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(instance->gameObject());
  }
  return instance;
}
