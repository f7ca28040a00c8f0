#pragma once
// Creation steps shared by the component-like singleton bases: the attribute
// lookup, the check against the registry's clearing, and finding, making and
// registering the instance of a component singleton.

#include <string>

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneMgr.h"
#include "engine/Engine.h"
#include "engine/TypeName.h"

// The object-template tool (startup/GPrefabTool.h); GSingletoneByComponent.h
// brings in its definition for every user of the component singletons.
class GPrefabTool;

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
  template <class T, class Tool = GPrefabTool>
  T* GetInstance();

  // A new scene object named after `name`, or after the class when the name is
  // empty, under `parent` when one is given, carrying a new T (the template
  // tool's CreateInstance; kept here for callers in the core).
  template <class T, class Tool = GPrefabTool>
  static T* CreateInstance(engine::Transform* parent, const std::string& name) {
    return Tool::template CreateInstance<T>(parent, name);
  }

 private:
  static void WarnClearStart(const std::string& className);
};

template <class T>
bool GSingletoneUtil::CheckException() {
  GSingletoneMgr* mgr = GSingletoneMgr::Get();
  if (!mgr->IsClearStart()) return true;
  if (GetAttributeInfo<T>().GetDestroyOrder() >= mgr->GetCurrentDestroyOrder()) return true;
  WarnClearStart(std::string(engine::TypeName<T>()));
  return false;
}

template <class T, class Tool>
T* GSingletoneUtil::GetInstance() {
  if (!CheckException<T>()) return nullptr;
  T* found = engine::GameObject::FindObjectOfType<T>();
  GSingletoneAttribute attr = GetAttributeInfo<T>();
  T* instance = nullptr;
  if (!found) {
    if (attr.GetPrefabPath().empty())
      instance = Tool::template CreateInstance<T>(nullptr, "");
    else if (Tool* tool = Tool::Get())
      instance = tool->template AllocPrefab<T>(attr.GetPrefabPath(), nullptr);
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
  if (attr.IsUseDontDestroy()) {
    if (auto* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(instance->gameObject());
  }
  return instance;
}
