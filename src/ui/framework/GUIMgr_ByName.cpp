// The window manager's loads, shows and closes by class name.
#include <memory>
#include <string>
#include <typeindex>

#include "core/GLog.h"
#include "engine/ComponentRegistry.h"
#include "ui/framework/GUIMgr.h"

namespace {

// Gives null both for a name that isn't registered and for a type registered without a create
// function, so the callers below need only one check.
const engine::ComponentType* ConcreteType(std::string_view className) {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(className);
  return type && type->create ? type : nullptr;
}

// Compares the exact dynamic type, so a window of a derived class does not match; a null window is
// false before typeid could dereference it.
bool IsOfType(const GUIWindowBase* wnd, std::type_index type) {
  return wnd && std::type_index(typeid(*wnd)) == type;
}

}  // namespace

GUIWindowBase* GUIMgr::LoadUIByName(std::string_view className) {
  const engine::ComponentType* type = ConcreteType(className);
  if (!type) {
    GLog::LogWarning("GUIMgr: there is no window class {0}", className);
    return nullptr;
  }
  if (GUIWindow* live = GetUI(type->type)) return live;
  // The component is made before any scene object exists, so a class that is no window is turned
  // away here and freed with `made`, leaving nothing in the scene.
  std::unique_ptr<engine::Component> made = type->create();
  auto* wnd = dynamic_cast<GUIWindowBase*>(made.get());
  if (!wnd) {
    GLog::LogWarning("GUIMgr: {0} is not a window class", className);
    return nullptr;
  }
  // GetUI hands out GUIWindow only. A plain GUIWindowBase is therefore marked unregistered, and
  // close and visibility queries have to look for it in the layers.
  const bool registered = dynamic_cast<GUIWindow*>(wnd) != nullptr;
  // The callback moves `made` out through a reference to this local, so it may run only once and
  // only before this function returns.
  return CreateWindow(
      type->type, std::string(className),
      [&made](engine::Transform* parent, const std::string& name) -> GUIWindowBase* {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        return dynamic_cast<GUIWindowBase*>(go->AttachComponent(std::move(made)));
      },
      registered);
}

GUIWindowBase* GUIMgr::ShowUIByName(std::string_view className, ObjectArray Param) {
  GUIWindowBase* wnd = LoadUIByName(className);
  if (wnd) ShowUI(wnd, ShowFunc{}, std::move(Param));
  return wnd;
}

bool GUIMgr::CloseUIByName(std::string_view className, bool bDestory) {
  const engine::ComponentType* type = ConcreteType(className);
  if (!type) return false;
  if (GUIWindow* wnd = GetUI(type->type)) return CloseUI(wnd, bDestory);
  bool closed = false;
  for (const auto& layer : m_listLayerWindows) {
    const auto shown = layer;  // closing edits the layer
    // CloseUI stands before `|| closed` so that it still runs for later matches once one has
    // closed; the other way round, the loop would close just the first.
    for (const auto& ref : shown)
      if (GUIWindowBase* wnd = ref.Get(); IsOfType(wnd, type->type)) closed = CloseUI(wnd, bDestory) || closed;
  }
  return closed;
}

bool GUIMgr::IsVisibleByName(std::string_view className) const {
  const engine::ComponentType* type = ConcreteType(className);
  if (!type) return false;
  if (GUIWindow* wnd = GetUI(type->type)) return wnd->IsVisible();
  for (const auto& layer : m_listLayerWindows)
    for (const auto& ref : layer)
      if (GUIWindowBase* wnd = ref.Get(); IsOfType(wnd, type->type) && wnd->IsVisible()) return true;
  return false;
}

// Asks GetUI alone, so a window that lives only in the layer lists is not found here, though
// IsVisibleByName can report it.
GUIWindow* GUIMgr::GetUIByName(std::string_view className) const {
  const engine::ComponentType* type = ConcreteType(className);
  return type ? GetUI(type->type) : nullptr;
}
