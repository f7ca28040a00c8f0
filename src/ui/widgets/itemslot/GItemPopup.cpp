#include "ui/widgets/itemslot/GItemPopup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIPoolMgr.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"

void GItemPopup::SetPopup(GUIPopupEquip* popup, const engine::Vector3& pos) {
  m_Popup.Reset(popup);
  if (popup) popup->transform()->SetLocalPosition(pos);
}

void GItemPopup::SetActive(bool isActive) {
  if (GUIPopupEquip* popup = m_Popup.Get()) popup->gameObject()->SetActive(isActive);
}

bool GItemPopup::GetActive() const {
  GUIPopupEquip* popup = m_Popup.Get();
  return popup && popup->gameObject()->activeSelf();
}

void GItemPopup::ClosePopup() {
  if (GUIPopupEquip* popup = m_Popup.Get()) popup->ClosePopup();
}

// A popup the pool made goes back to it; a popup that is a part of its
// window's own template goes back with the window.
void GItemPopup::FreeUI() {
  GUIPopupEquip* popup = m_Popup.Get();
  m_Popup.Reset();
  if (!popup || !popup->GetComponent<GUIPoolMgr::_Pool>()) return;
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(popup->gameObject());
}

GUIPopupButtonCtrl* GItemPopup::Show(const std::shared_ptr<GItem>& item) {
  m_PrevItem = item;
  GUIPopupEquip* popup = m_Popup.Get();
  if (!popup) return nullptr;
  popup->gameObject()->SetActive(true);
  popup->SetInfo(item);
  return popup->GetButtonCtrl();
}

void GItemPopup::UpdatePopup() {
  GUIPopupEquip* popup = m_Popup.Get();
  if (!m_PrevItem || !popup) return;
  popup->SetInfo(m_PrevItem);
  if (GUIPopupButtonCtrl* buttons = popup->GetButtonCtrl()) buttons->SetUpdate(m_PrevItem);
}
