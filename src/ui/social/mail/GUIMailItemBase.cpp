/*
 * Shows one attachment through one of three widget groups, chosen from the item's table row.
 * SetInfo turns on the group and its icon, SetEmpty hides them all, and Close frees the textures.
 * m_Popup follows the first two, so a touch opens the item popup only while an item is shown.
 */
#include "ui/social/mail/GUIMailItemBase.h"

#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWindowItemSimplePopup.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

using namespace GUISocialUtil;

void GUIMailItemBase::SetInfo(int32_t itemId, int32_t count, bool isTaken) {
  const DBC_Item* item = DBC_Item::GetById(itemId);
  if (!item) return;
  m_Popup = true;
  // Both conditions are needed: a card pack without CardImageUse falls through to the plain item
  // group.
  const bool card = item->ItemType == kCardPack && item->CardImageUse;
  const bool stone = item->ItemType == kHolystone;
  SetActive(ItemGroup, !card && !stone);
  SetActive(CardGroup, card);
  SetActive(HolystoneGroup, stone);
  if (card) {
    // SetEmpty hides the icon as well as its group, so the group alone would leave the card
    // invisible afterwards.
    SetActive(CardIcon, true);
    GUITextureUtil::SetCardIcon(CardIcon.Get(), item->Icon);
  } else if (stone) {
    SetActive(HolystoneIcon_Spell, item->CardImageUse);
    SetActive(HolystoneIcon_Holy, !item->CardImageUse);
    // The flag that picks the widget is also passed on, so widget and texture kind agree.
    GUITextureUtil::SetHolystoneIcon((item->CardImageUse ? HolystoneIcon_Spell : HolystoneIcon_Holy).Get(), item->Icon,
                                     item->CardImageUse);
  } else {
    SetActive(ItemIcon, true);
    GUITextureUtil::SetItemIcon(ItemIcon.Get(), item->Icon, item->ItemType);
  }
  SetActive(Count, true);
  SetText(Count, std::to_string(count));
  m_ItemId = itemId;
  SetActive(Taken, isTaken);
}

// Only hides the widgets; their textures stay in them until Close.
void GUIMailItemBase::SetEmpty() {
  m_Popup = false;
  SetActive(Taken, false);
  SetActive(Count, false);
  for (const auto* group : {&ItemGroup, &CardGroup, &HolystoneGroup}) SetActive(*group, false);
  for (const auto* tex : {&ItemIcon, &CardIcon, &HolystoneIcon_Spell, &HolystoneIcon_Holy}) SetActive(*tex, false);
}

void GUIMailItemBase::Close() {
  for (const auto* tex : {&ItemIcon, &CardIcon, &HolystoneIcon_Spell, &HolystoneIcon_Holy})
    if (engine::TextureWidget* t = tex->Get()) GUITextureUtil::FreeIcon(t);
}

void GUIMailItemBase::OnSimplePopup() {
  if (!m_Popup) return;
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return;
  // Copied into the callback, so the popup depends neither on this icon's lifetime nor on a later
  // SetInfo.
  const int32_t id = m_ItemId;
  mgr->OpenUI<GUIWindowItemSimplePopup>([id](GUIWindowItemSimplePopup& popup) { popup.Begin(id); });
}
