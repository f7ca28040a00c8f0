/*
 * Keeps a two-state button's objects, flag and callback in step: IsClicked picks the new state
 * from the object hit and ButtonActive applies it.
 */
#include "ui/widgets/button/GUIButtonChange.h"

#include "engine/physics/Collider.h"

void GUIButtonChange::ButtonActive(bool _bOn, const Func& _CallBack) {
  if (engine::GameObject* on = m_BtnOn.Get()) on->SetActive(_bOn);
  if (engine::GameObject* off = m_BtnOff.Get()) off->SetActive(!_bOn);
  // Stored before the callback runs, so a listener that reads the flag sees the new state.
  m_bOn = _bOn;
  if (_CallBack) _CallBack(m_eButtonIdx, _bOn);
}

bool GUIButtonChange::IsClicked(engine::GameObject* _go, const Func& _CallBack) {
  if (!_go) return false;
  if (_go == m_BtnOn.Get()) {
    ButtonActive(false, _CallBack);
    return true;
  }
  if (_go == m_BtnOff.Get()) {
    ButtonActive(true, _CallBack);
    return true;
  }
  return false;
}

void GUIButtonChange::SetActive(bool _bActive) { gameObject()->SetActive(_bActive); }

void GUIButtonChange::Enabled(bool _bEnabled) {
  for (engine::GameObject* go : {m_BtnOn.Get(), m_BtnOff.Get()})
    if (go)
      if (auto* box = go->GetComponent<engine::BoxCollider>()) box->SetEnabled(_bEnabled);
}

// Reads the on object rather than m_bOn, so a hidden parent gives false even while the flag is
// true.
bool GUIButtonChange::GetStatus() const {
  const engine::GameObject* on = m_BtnOn.Get();
  return on && on->activeInHierarchy();
}
