/*
 * Forwards plain-pointer effect calls to GUIFxMgr. Adding hands out the raw pointer of a shared
 * handle that the manager's list keeps alive, and removing searches that list for the handle
 * again.
 */
#include "ui/framework/GUIFxMgrSeam.h"

#include <algorithm>

#include "core/GSingletoneMgr.h"
#include "ui/framework/GUIFxMgr.h"

namespace {
using eZLayer = GUIWindowBase::eZLayer;
// A number outside 0..eMax, such as -1, becomes eMax: beside the widget for a widget effect,
// refused for a world point.
eZLayer Layer(int layer) {
  return layer >= 0 && layer <= static_cast<int>(eZLayer::eMax) ? static_cast<eZLayer>(layer) : eZLayer::eMax;
}
}  // namespace

GUIFx* GUIFxMgrSeam::AddFx(engine::Component* targetWidget, const std::string& name, bool renderBack, bool attach,
                           int layer) {
  GUIFxMgr* mgr = GUIFxMgr::Get();
  return mgr ? mgr->AddFx(targetWidget, name, renderBack, attach, Layer(layer)).get() : nullptr;
}

GUIFx* GUIFxMgrSeam::AddFx(const engine::Vector3& worldPos, const std::string& name, int layer, bool renderBack) {
  GUIFxMgr* mgr = GUIFxMgr::Get();
  return mgr ? mgr->AddFx(worldPos, name, Layer(layer), renderBack).get() : nullptr;
}

void GUIFxMgrSeam::Remove(GUIFx* fx) {
  if (!fx || !GUIFxMgr::IsSafe()) return;
  GUIFxMgr* mgr = GUIFxMgr::Get();
  const auto& list = mgr->List();
  // The pointer is only compared, not read, so an effect removed earlier simply finds no match.
  auto it = std::find_if(list.begin(), list.end(), [fx](const auto& p) { return p.get() == fx; });
  if (it != list.end()) mgr->Remove(*it);
}

void GUIFxMgrSeam::ClearFx() {
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->ClearFx();
}

void GUIFxMgrSeam::DestroyManager() {
  if (GUIFxMgr::IsSafe()) GSingletoneMgr::Get()->Remove(GUIFxMgr::Get());
}
