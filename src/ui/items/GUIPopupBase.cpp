/*
 * Shows one item in a popup part with its title and a pooled big icon. SetInfo stores the item and
 * takes the icon only when none is held, so later calls refill the same slot; UpdateData repeats
 * SetInfo for the stored item. ClosePopup gives the icon back but keeps m_Item.
 */
#include "ui/items/GUIPopupBase.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/ModelEnums.h"
#include "player/items/GItem.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIPopupBase::UpdateData() {
  GUIWndBase::UpdateData();
  // SetInfo is virtual, so a refresh also runs the override of a derived popup. The argument is
  // m_Item itself, which the assignment there leaves unchanged.
  if (m_Item) SetInfo(m_Item);
}

void GUIPopupBase::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  m_Item = itemInfo;
  // A null item clears m_Item but leaves the title and icon as they were.
  if (!itemInfo) return;
  if (GUIKavraFont* title = TitleName.Get())
    title->SetText(itemInfo->HasFlags(ItemFlags::Equipped) ? Type_UIGameString::Item_DetailInfo_EquipItemInfoTitle
                                                           : Type_UIGameString::Item_DetailInfo_ItemInfoTitle);
  engine::GameObject* dummy = ItemSlotDummy.Get();
  if (!m_RealItemSlot.Get()) {
    m_RealItemSlot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Big, gameObject(), nullptr));
    if (dummy) dummy->SetActive(false);
  }
  GUIItemSlot* slot = m_RealItemSlot.Get();
  if (!slot) return;
  slot->SetInfo(itemInfo);
  slot->SetState(Type_ItemSlotState::None);
  slot->SetClickAction(nullptr);
  if (dummy) slot->transform()->SetLocalPosition(dummy->transform()->localPosition());
}

void GUIPopupBase::ClosePopup() { FreeObject(); }

void GUIPopupBase::FreeObject() {
  if (GUIItemSlot* slot = m_RealItemSlot.Get()) GItemIconMgr::FreeItemIcon(slot);
  // Without the reset, the next SetInfo would go on using a slot already back in the pool, and a
  // second FreeObject would return it twice.
  m_RealItemSlot.Reset();
}

void GUIPopupBase::CloseButton() { CloseWindow(false); }
