/*
 * Lists card packs and offers the first of them when the queue begins the entry. AddItem checks
 * the type and the offer rules before it calls AddCardPackList, which expects an item that is not
 * null.
 */
#include "ui/widgets/notice/GNoticePopup_NewCardPack.h"

#include <algorithm>

#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "player/items/GItem.h"
#include "ui/forge/GUIWndCompareCardPackPopup.h"
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"

void GNoticePopup_NewCardPack::AddItem(const ItemPtr& item) {
  const DBC_Item* row = item ? item->Row() : nullptr;
  if (!row || row->ItemType != static_cast<int32_t>(Type_Item::CardPack)) return;
  if (!GNoticePopup_CompareItem::IsOffered(*item)) return;
  AddCardPackList(item);
}

void GNoticePopup_NewCardPack::AddCardPackList(const ItemPtr& item) {
  const bool listed = std::any_of(m_ShowItems.begin(), m_ShowItems.end(), [&](const ItemPtr& i) {
    return i && i->GetTableId() == item->GetTableId();
  });
  if (!listed) m_ShowItems.push_back(item);
}

// Goes by the item object itself, not by table id as the listing does.
void GNoticePopup_NewCardPack::RemoveItem(const ItemPtr& item) {
  if (auto it = std::find(m_ShowItems.begin(), m_ShowItems.end(), item); it != m_ShowItems.end()) m_ShowItems.erase(it);
}

void GNoticePopup_NewCardPack::Begin() {
  // With no pack left the entry completes itself, and the queue ends it on its next working
  // update.
  if (m_ShowItems.empty()) {
    SetComplete(true);
    return;
  }
  GUIWndCompareCardPackPopup::Offer(m_ShowItems.front());
}

void GNoticePopup_NewCardPack::OnEnable() { GUIWndCompareCardPackPopup::SetAlpha(1.0f); }

void GNoticePopup_NewCardPack::OnDisable() { GUIWndCompareCardPackPopup::SetAlpha(0.0f); }
