#include "ui/items/GUIPopupBase.h"

#include "ui/items/GUIPopupButtonCtrl.h"

void GUIPopupBase::UpdateData() {
  GUIWndBase::UpdateData();
  if (m_Item) SetInfo(m_Item);
}

void GUIPopupBase::SetInfo(const std::shared_ptr<GItem>& itemInfo) { m_Item = itemInfo; }

void GUIPopupBase::CloseButton() { CloseWindow(false); }
