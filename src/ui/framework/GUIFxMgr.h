#pragma once
// The interface particle effects' owner.
//
// Contract:
// - An effect (GUIFx) lives from AddFx until Remove, ClearFx or the manager's
//   end; the manager never drops one on its own: a one-shot effect that ended
//   stays listed, hidden, until its owner removes it. Callers hold the shared
//   handle; Remove of an effect no longer listed still destroys it (false).
// - Beside a widget an effect uses a panel of the Tulvo_FX render-queue mode
//   right above the widget (in front: between the widget and its children) or
//   right around it (behind: between the rest of its panel and the widget).
//   Such panels are made once per widget and side, from spare panels, and stay
//   with the widget. On a layer (eZLayer 0..4) an effect uses that layer's
//   panel "ZLayer{i}" at depth (i + 1) x 4096: above every window of the
//   layer, below those of the next.
// - Every frame, after the updates, the panels are refreshed and each effect
//   updated in creation order (GUIFx::UpdateEffect).
// - Effect templates are "UI3dRes/" + name, taken from the interface template
//   pool under the window manager's effect root and given back to it.
// - A component singleton on an empty scene object, kept across scene loads.

#include <memory>
#include <string>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIWindowBase.h"

namespace engine {
class Component;
class Panel;
}  // namespace engine

class GUIFxMgr : public GSingletoneByComponent<GUIFxMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::InterfaceEffects;
  using eZLayer = GUIWindowBase::eZLayer;
  static constexpr int nInitBufferCount = 5;

  // A positive depth places the effect behind the widget.
  std::shared_ptr<GUIFx> AddFx(engine::Component* targetWidget, const std::string& prefabName, int nDepth,
                               bool isAttach, eZLayer eLayer);
  // Null for an empty name, a null widget or a missing template.
  std::shared_ptr<GUIFx> AddFx(engine::Component* targetWidget, const std::string& prefabName, bool bRenderBack,
                               bool isAttach, eZLayer eLayer);
  // With an effect object already made; eLayer eMax places it beside the widget.
  std::shared_ptr<GUIFx> AddFx(engine::GameObject* targetWidget, engine::GameObject* resFxObj, bool bRenderBack,
                               bool isAttach, eZLayer eLayer);
  // At a world point on a layer panel (0..4; any other layer is refused).
  std::shared_ptr<GUIFx> AddFx(const engine::Vector3& vPos, const std::string& prefabName, eZLayer eLayer,
                               bool bRenderBack);
  bool Remove(const std::shared_ptr<GUIFx>& fx);
  void ClearFx();
  // The effect panel beside `target` (found or made from a spare); null for a
  // null target. `bCreatePanel` tells whether a spare was handed out.
  engine::Panel* CreatePanel(engine::GameObject* target, const std::string& name, bool bFindInChild,
                             bool& bCreatePanel);

  const std::vector<std::shared_ptr<GUIFx>>& List() const { return m_ListFx; }
  engine::Panel* LayerPanel(eZLayer layer) const;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void LateUpdate() override;

  std::vector<std::shared_ptr<GUIFx>> m_ListFx;
  std::vector<engine::Ref<engine::Panel>> m_listZLayer;
  std::vector<engine::Ref<engine::Panel>> m_listTulvoPanel;

 private:
  engine::GameObject* TakeTemplate(const std::string& prefabName);
  void FreeTemplate(engine::GameObject* instance);
  void MakeSparePanel();
  std::shared_ptr<GUIFx> Listed(std::shared_ptr<GUIFx> fx, bool created);
};
