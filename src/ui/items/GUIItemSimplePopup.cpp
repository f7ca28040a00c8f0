/*
 * Fills the popup from an item row. The SetInfo overloads all end in SetData, which borrows an
 * icon slot and keeps it in ItemIcon across refills until onClose returns it.
 */
#include "ui/items/GUIItemSimplePopup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "player/items/GItem.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIWindowItemSimplePopup.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIItemSimplePopup::SetInfo(const std::shared_ptr<GItem>& data) { SetData(data ? data->ItemTable : nullptr); }

void GUIItemSimplePopup::SetInfo(int32_t itemId) { SetData(DBC_Item::GetById(itemId)); }

// A missing row runs onClose instead of a fill, which also gives back a borrowed icon.
void GUIItemSimplePopup::SetData(const DBC_Item* data) {
  if (!data) {
    onClose();
    return;
  }
  if (!ItemIcon.Get()) ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, gameObject(), nullptr));
  if (GUIItemSlot* icon = ItemIcon.Get()) {
    // The dummy only marks where the icon goes, so it is hidden once its position is copied.
    if (engine::GameObject* dummy = ItemIconDummy.Get()) {
      icon->transform()->SetLocalPosition(dummy->transform()->localPosition());
      dummy->SetActive(false);
    }
    icon->SetInfoMdb(data, 1);
  }
  std::string prefix;
  // Goods show their name alone; other categories get the coloured grade name and three spaces in
  // front, if the rarity row exists.
  if (static_cast<Type_ItemCategory>(data->Category) != Type_ItemCategory::Goods)
    if (const DBC_Type_ItemRare* rare = DBC_Type_ItemRare::GetById(data->Rare))
      prefix = DBC_Type_ItemRare::ToColorString(rare->ID, rare->Name()) + "   ";
  if (GUIKavraFont* name = ItemName.Get()) name->SetText(prefix + DBC_Type_ItemRare::ToColorString(data->Rare, data->ItemName()));
  if (GUIKavraFont* comment = ItemComment.Get()) comment->SetText(data->Script());
  engine::InterfaceCamera::SetSelectedObject(gameObject());
}

// The reference is dropped after the return, so the next fill allocates again and does not draw on
// a slot the pool may have lent elsewhere.
void GUIItemSimplePopup::onClose() {
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset();
  GUIWndBase::onClose();
}

void GUIItemSimplePopup::OnExit() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowItemSimplePopup>(false);
}
