/*
 * Ties an effect to the enabled time of its component: OnEnable takes an instance and has the
 * manager play it, OnDisable removes it.
 */
#include "ui/framework/GUIFxComponent.h"

#include "engine/widgets/Widget.h"
#include "ui/framework/GUIFxMgr.h"

void GUIFxComponent::Awake() { m_TargetWidget.Reset(GetComponent<engine::Widget>()); }

void GUIFxComponent::OnEnable() {
  GUIFxMgr* mgr = GUIFxMgr::Get();
  engine::Widget* widget = m_TargetWidget.Get();
  if (!mgr || !widget) return;
  engine::GameObject* instance = m_FXObject.GetInstance(mgr->gameObject());
  if (!instance) return;
  m_fxObject = mgr->AddFx(widget->gameObject(), instance, m_bRenderBack, m_bAttach, GUIFxMgr::eZLayer::eMax);
  // Without an effect to own it, the instance has to go back here.
  if (!m_fxObject) m_FXObject.Free(instance);
}

void GUIFxComponent::OnDisable() {
  if (!m_fxObject) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_fxObject);
  m_fxObject.reset();
}
