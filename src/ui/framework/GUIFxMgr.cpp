/*
 * Keeps the list of live interface effects and supplies the panels they draw by. The AddFx
 * variants let a new GUIFx set itself up with a template instance and list it on success;
 * LateUpdate then updates the listed effects until Remove. CreatePanel is called back from
 * GUIFx::Create and looks for an effect panel already at the widget before it takes a spare one.
 */
#include "ui/framework/GUIFxMgr.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "engine/widgets/Panel.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIPoolMgr.h"

using engine::GameObject;
using engine::Panel;

namespace {

constexpr int kLayerPanelCount = static_cast<int>(GUIWindowBase::eZLayer::eMax);

// An effect panel is told from an ordinary one by its render queue alone.
Panel* EffectPanelOf(GameObject* go) {
  Panel* p = go ? go->GetComponent<Panel>() : nullptr;
  return p && p->renderQueue() == engine::RenderQueue::Tulvo_FX ? p : nullptr;
}

}  // namespace

void GUIFxMgr::OnCreateInstance() {
  GSingletoneByComponent<GUIFxMgr>::OnCreateInstance();
  for (int i = 0; i < kLayerPanelCount; ++i) {
    GameObject* go = GameObject::Create(GFormat::Format("ZLayer{0}", i), transform());
    auto* panel = go->AddComponent<Panel>();
    // Layers lie 4096 depths apart: the first at 4096, the second at 8192.
    panel->SetDepth((i + 1) * 4096);
    panel->SetRenderQueue(engine::RenderQueue::Tulvo_FX);
    m_listZLayer.emplace_back(panel);
  }
  for (int i = 0; i < nInitBufferCount; ++i) MakeSparePanel();
}

void GUIFxMgr::MakeSparePanel() {
  GameObject* go = GameObject::Create(engine::ShortTypeName<Panel>(), transform());
  go->SetActive(false);
  m_listTulvoPanel.emplace_back(go->AddComponent<Panel>());
}

void GUIFxMgr::OnDestroyInstance() {
  // Effects go first, while the panels they refer to still exist.
  ClearFx();
  for (auto* list : {&m_listZLayer, &m_listTulvoPanel})
    for (const auto& p : *list)
      if (Panel* panel = p.Get()) engine::Object::Destroy(panel->gameObject());
  m_listZLayer.clear();
  m_listTulvoPanel.clear();
  GSingletoneByComponent<GUIFxMgr>::OnDestroyInstance();
}

Panel* GUIFxMgr::LayerPanel(eZLayer layer) const {
  const auto i = static_cast<size_t>(layer);
  // A layer outside the list gives null, which GUIFx::Create takes as a request to draw beside the
  // widget.
  return i < m_listZLayer.size() ? m_listZLayer[i].Get() : nullptr;
}

GameObject* GUIFxMgr::TakeTemplate(const std::string& prefabName) {
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  GUIMgr* ui = GUIMgr::Get();
  if (!pool) return nullptr;
  return pool->FindInPool(GPathUtil::Get()->BuildUI3dResPath(prefabName), ui ? ui->RootFX() : nullptr);
}

void GUIFxMgr::FreeTemplate(GameObject* instance) {
  if (instance && GUIPoolMgr::IsSafe()) GUIPoolMgr::Get()->FreeUI(instance, false);
}

// Takes the result of the creation, so a failed effect does not get into the list; freeing its
// instance is left to the caller.
std::shared_ptr<GUIFx> GUIFxMgr::Listed(std::shared_ptr<GUIFx> fx, bool created) {
  if (!created) {
    GLog::LogWarning("GUIFx.Create fail");
    return nullptr;
  }
  m_ListFx.push_back(fx);
  return fx;
}

std::shared_ptr<GUIFx> GUIFxMgr::AddFx(engine::Component* targetWidget, const std::string& prefabName, int nDepth,
                                       bool isAttach, eZLayer eLayer) {
  // A depth of 1 or more asks for the effect behind the widget, 0 or less for one in front.
  return AddFx(targetWidget, prefabName, nDepth > 0, isAttach, eLayer);
}

std::shared_ptr<GUIFx> GUIFxMgr::AddFx(engine::Component* targetWidget, const std::string& prefabName,
                                       bool bRenderBack, bool isAttach, eZLayer eLayer) {
  if (prefabName.empty() || engine::IsNullOrDestroying(targetWidget)) return nullptr;
  GameObject* fxObject = TakeTemplate(prefabName);
  if (!fxObject) return nullptr;
  std::shared_ptr<GUIFx> fx = AddFx(targetWidget->gameObject(), fxObject, bRenderBack, isAttach, eLayer);
  // The inner overload does not free an instance it was handed, so the one taken above goes back
  // here.
  if (!fx) FreeTemplate(fxObject);
  return fx;
}

std::shared_ptr<GUIFx> GUIFxMgr::AddFx(GameObject* targetWidget, GameObject* resFxObj, bool bRenderBack,
                                       bool isAttach, eZLayer eLayer) {
  if (!resFxObj || !targetWidget) return nullptr;
  auto fx = std::make_shared<GUIFx>();
  return Listed(fx, fx->Create(targetWidget, resFxObj, bRenderBack, isAttach, LayerPanel(eLayer)));
}

std::shared_ptr<GUIFx> GUIFxMgr::AddFx(const engine::Vector3& vPos, const std::string& prefabName, eZLayer eLayer,
                                       bool bRenderBack) {
  Panel* layerPanel = LayerPanel(eLayer);
  if (!layerPanel) {
    // Without a layer panel the effect would never be updated nor given back.
    GLog::LogWarning("GUIFxMgr.AddFx: no layer panel for layer {0} ({1})", static_cast<int>(eLayer), prefabName);
    return nullptr;
  }
  GameObject* fxObject = TakeTemplate(prefabName);
  if (!fxObject) return nullptr;
  auto fx = std::make_shared<GUIFx>();
  const bool created = fx->CreateFX_AttachToPanel(vPos, fxObject, layerPanel, bRenderBack);
  if (!created) FreeTemplate(fxObject);
  return Listed(fx, created);
}

bool GUIFxMgr::Remove(const std::shared_ptr<GUIFx>& fx) {
  if (!fx) return false;
  // Comes before the search: an effect that is not listed is released too, yet the result is
  // false.
  fx->Destroy();
  auto it = std::find(m_ListFx.begin(), m_ListFx.end(), fx);
  if (it == m_ListFx.end()) return false;
  m_ListFx.erase(it);
  return true;
}

void GUIFxMgr::ClearFx() {
  // Remove erases from m_ListFx, so the loop runs over a copy.
  const auto copy = m_ListFx;
  for (const auto& fx : copy) Remove(fx);
}

Panel* GUIFxMgr::CreatePanel(GameObject* target, const std::string& name, bool bFindInChild, bool& bCreatePanel) {
  bCreatePanel = false;
  if (!target) return nullptr;
  engine::Transform* parent = target->transform()->parent();
  // Under the target any effect panel will do, whatever its name.
  if (bFindInChild) {
    for (engine::Transform* child : target->transform()->children())
      if (Panel* p = EffectPanelOf(child->gameObject())) return p;
  } else if (parent) {
    // A target wrapped by an earlier call has that panel as its parent; reusing it avoids nesting
    // another one.
    if (parent->gameObject()->GetName() == name) {
      if (Panel* p = EffectPanelOf(parent->gameObject())) return p;
      GLog::LogUIWarnning("Not Found FX Panel[{0}]", name);
    }
    for (engine::Transform* sibling : parent->children())
      if (sibling->gameObject()->GetName() == name)
        if (Panel* p = EffectPanelOf(sibling->gameObject())) return p;
  }
  // Spares destroyed elsewhere leave empty references, which must go before front() is used.
  std::erase_if(m_listTulvoPanel, [](const auto& p) { return !p.Get(); });
  // One is added when 2 or fewer are left, so front() exists even if the list was empty.
  if (m_listTulvoPanel.size() <= 2) MakeSparePanel();
  Panel* panel = m_listTulvoPanel.front().Get();
  m_listTulvoPanel.erase(m_listTulvoPanel.begin());
  GameObject* go = panel->gameObject();
  go->SetName(name);
  go->transform()->SetParent(bFindInChild ? target->transform() : parent, false);
  go->SetActive(true);
  bCreatePanel = true;
  return panel;
}

void GUIFxMgr::LateUpdate() {
  // Comes first, so the effects below compare with the queues as the refresh leaves them.
  if (!m_listZLayer.empty() && m_listZLayer.front()) m_listZLayer.front()->Refresh();
  // The index and the copied handle keep the loop valid if an update leads to a change of the
  // list.
  for (size_t i = 0; i < m_ListFx.size(); ++i) {
    std::shared_ptr<GUIFx> fx = m_ListFx[i];
    fx->UpdateEffect();
  }
}
