#pragma once
// Creation steps shared by the component-like singleton bases: the attribute
// lookup, the check against the registry's clearing, and finding, making and
// registering the instance of a component singleton.

#include <string>

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneMgr.h"
#include "engine/GameObject.h"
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

  // Finds the component singleton T in the loaded scenes or makes it: from the
  // object template of its attribute through the template tool, or as a new
  // scene object named after the class.
  template <class T>
  T* GetInstance();

  // A new scene object named after `name`, or after the class when the name is
  // empty, under `parent` when one is given, carrying a new T (what the
  // template tool's CreateInstance does).
  template <class T>
  static T* CreateInstance(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name.empty() ? engine::ShortTypeName<T>() : name, parent);
    return go->AddComponent<T>();
  }

 private:
  static void WarnClearStart(const std::string& className);
  // The instance of the template at `path`, made by the template tool
  // (startup/GPrefabTool); null when it cannot be made.
  static engine::GameObject* AllocTemplate(const std::string& path);
  // A template without the singleton's component: the instance goes, a warning says why.
  static void RefuseTemplate(engine::GameObject* instance, const std::string& path, const std::string& typeName);
  static void KeepAcrossLoads(engine::GameObject* go);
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
T* GSingletoneUtil::GetInstance() {
  if (!CheckException<T>()) return nullptr;
  T* found = engine::GameObject::FindObjectOfType<T>();
  GSingletoneAttribute attr = GetAttributeInfo<T>();
  T* instance = nullptr;
  if (!found) {
    if (attr.GetPrefabPath().empty()) {
      instance = CreateInstance<T>(nullptr, "");
    } else if (engine::GameObject* go = AllocTemplate(attr.GetPrefabPath())) {
      instance = go->GetComponent<T>();
      if (!instance) RefuseTemplate(go, attr.GetPrefabPath(), engine::ShortTypeName<T>());
    }
    // A template that could not be made: no instance, nothing registered.
    if (!instance) return nullptr;
    instance->SetAttribute(attr);
    instance->OnCreateInstance();
  } else {
    instance = found;
    instance->SetAttribute(attr);
    instance->OnReUseInstance();
  }
  // The manager's place in the frame (core/GExecutionOrder.h), also when it
  // came from a template or was found in a scene.
  if constexpr (requires { T::kExecutionOrder; }) instance->SetExecutionOrder(T::kExecutionOrder);
  GSingletoneMgr::Get()->Add(instance);
  if (attr.IsUseDontDestroy()) KeepAcrossLoads(instance->gameObject());
  return instance;
}
