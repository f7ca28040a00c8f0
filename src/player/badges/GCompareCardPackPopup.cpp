/*
 * Queues new card packs and offers the front one to the data windows. ShowPopup leaves the entry
 * in place, so RemoveFristItem must be called before ShowPopup can offer the next.
 */
#include "player/badges/GCompareCardPackPopup.h"

#include <algorithm>

#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "player/badges/GCompareItemPopup.h"
#include "player/GDataWindows.h"
#include "player/items/GItem.h"

void GCompareCardPackPopup::CheckNewCardPack(const ItemPtr& item) {
  if (!item) return;
  const DBC_Item* row = item->Row();
  if (!row || static_cast<Type_Item>(row->ItemType) != Type_Item::CardPack) return;
  if (!GCompareItemPopup::IsEligible(*item)) return;
  AddCardPackList(item);
}

void GCompareCardPackPopup::AddCardPackList(const ItemPtr& item) {
  if (!item) return;
  // Equality is by table id, so a second pack of the same kind adds no entry.
  const bool queued = std::any_of(m_ShowItems.begin(), m_ShowItems.end(),
                                  [&](const ItemPtr& q) { return q && q->GetTableId() == item->GetTableId(); });
  if (!queued) m_ShowItems.push_back(item);
}

void GCompareCardPackPopup::RemoveCardPackItem(const ItemPtr& item) {
  if (!item) return;
  // Matches the same object, not the table id: another instance of the same pack leaves the queued
  // one alone.
  if (auto it = std::find(m_ShowItems.begin(), m_ShowItems.end(), item); it != m_ShowItems.end()) m_ShowItems.erase(it);
}

void GCompareCardPackPopup::ShowPopup() {
  if (!GCompareItemPopup::CanShow() || m_ShowItems.empty()) return;
  GDataWindows::Get().OfferCardPack(m_ShowItems.front());
}

void GCompareCardPackPopup::CloseWindow() {
  GDataWindows::Get().CloseCardPackOffer();
}

void GCompareCardPackPopup::RemoveFristItem() {
  if (!m_ShowItems.empty()) m_ShowItems.erase(m_ShowItems.begin());
}
