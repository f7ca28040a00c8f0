/*
 * Registers for the manager's refresh while enabled and applies each reported state to the grey
 * look and the collider. m_Listening keeps registration and removal paired.
 */
#include "ui/stage/autoplay/GUIAutoPlayIconCtrl.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/framework/GUIWidgetGrayScale.h"

void GUIAutoPlayIconCtrl::OnEnable() {
  GUIWndBase::OnEnable();
  if (!GAutoPlayMgr::IsSafe()) return;
  // The delegate is bound once and kept, so removal is given the same one that was added.
  if (!m_Listener) m_Listener = engine::Delegate<void(bool)>::Bind(this, &GUIAutoPlayIconCtrl::SetAutoIcon);
  if (!m_Listening) GAutoPlayMgr::Get()->AddRefreshEvent(m_Listener);
  m_Listening = true;
  // Changes made while disabled were not heard, so the current state is applied at once.
  SetAutoIcon(GAutoPlayMgr::Get()->IsStart());
}

void GUIAutoPlayIconCtrl::OnDisable() {
  if (m_Listening && GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->RemoveRefreshEvent(m_Listener);
  m_Listening = false;
  GUIWndBase::OnDisable();
}

void GUIAutoPlayIconCtrl::SetAutoIcon(bool running) {
  if (engine::GameObject* target = m_GrayScale.Get()) {
    if (running)
      GUIWidgetGrayScale::Apply(gameObject(), target, true, true, kGrayOrder);
    else
      GUIWidgetGrayScale::Restore(gameObject(), target);
  }
  if (engine::WidgetCollider* collider = m_Collider.Get()) collider->SetEnabled(!running);
}
