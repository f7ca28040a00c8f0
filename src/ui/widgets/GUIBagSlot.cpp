/*
 * Forwards the tap to the inherited selection toggle. For the popup, it fills the returned bar's
 * buttons only when that bar is a GUIPopupButtonCtrl.
 */
#include "ui/widgets/GUIBagSlot.h"

#include "player/items/GItem.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

void GUIBagSlot::SelectItem() { ToggleInventorySelect(); }

void GUIBagSlot::ShowPopup() {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!popups) return;
  engine::Component* bar = popups->ShowItemPopup(Type_ItemPopup::Item, m_ItemInfo, engine::Vector3(0, 0, 0));
  if (auto* buttons = dynamic_cast<GUIPopupButtonCtrl*>(bar))
    buttons->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, m_ItemInfo);
}
