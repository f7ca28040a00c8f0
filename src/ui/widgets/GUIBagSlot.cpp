#include "ui/widgets/GUIBagSlot.h"

#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/GItemPopupMgr.h"

void GUIBagSlot::SelectItem() {
  if (GItemMessage::HasError(m_ItemInfo, IsSelected(), false) || !m_ItemInfo) return;
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  items->SetInventorySelect(m_ItemInfo->GetSlot());
  SetSelected(!IsSelected());
}

void GUIBagSlot::ShowPopup() {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!popups) return;
  engine::Component* bar = popups->ShowItemPopup(Type_ItemPopup::Item, m_ItemInfo, engine::Vector3(0, 0, 0));
  if (auto* buttons = dynamic_cast<GUIPopupButtonCtrl*>(bar))
    buttons->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, m_ItemInfo);
}
