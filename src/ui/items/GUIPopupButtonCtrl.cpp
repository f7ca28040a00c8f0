#include "ui/items/GUIPopupButtonCtrl.h"

void GUIPopupButtonCtrl::SetInfo(Type_PopupButton type, const std::shared_ptr<GItem>& item) {
  m_Item = item;
  m_Type = type;
}

void GUIPopupButtonCtrl::SetUpdate(const std::shared_ptr<GItem>& item) { m_Item = item; }
