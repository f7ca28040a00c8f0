/*
 * Asks the item info about one category or about everything; another info class leaves the image
 * unchanged.
 */
#include "player/badges/GNewMarkUI_Item.h"

#include "player/badges/GNewMarkInfo_Item.h"

bool GNewMarkUI_Item::Answer(GNewMarkInfo& info, bool& show) {
  auto* items = dynamic_cast<GNewMarkInfo_Item*>(&info);
  if (!items) return false;
  show = m_Type == Type_ItemInven::None ? items->IsNew() : items->IsNewCategory(m_Type);
  return true;
}
