/*
 * Narrows the two-state button to one direction: a click can switch it on but not off, because the
 * on object is not matched.
 */
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"

bool GUIButtonChangeMemberShip::IsClicked(engine::GameObject* _go, const Func& _CallBack) {
  if (!_go || _go != m_BtnOff.Get()) return false;
  ButtonActive(true, _CallBack);
  return true;
}

void GUIButtonChangeMemberShip::AnimActive(bool _bAnimOn, const Func&) {
  if (m_bOn) return;
  Enabled(_bAnimOn);
  if (engine::GameObject* anim = m_AnimObj.Get()) anim->SetActive(_bAnimOn);
}
