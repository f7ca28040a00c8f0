/*
 * Gathers equipment worth offering and hands it to the comparison window. CheckNewItem filters
 * with IsOffered, compares with what is worn and lists the item; Begin drops what has been
 * equipped since and passes on the rest. After that the entry waits to be marked complete.
 */
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"

#include <algorithm>

#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GPlayerData.h"
#include "player/badges/GCompareItemPopup.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIWndCompareNewItemPopup.h"
#include "world/avatar/GAvatar.h"

// Without player data, job and level count as 0, so an item that requires level 1 is refused. An
// item without a table row skips the level test.
bool GNoticePopup_CompareItem::IsOffered(const GItem& item) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  const auto job = static_cast<Type_Job>(avatar ? avatar->Job : 0);
  if (item.GetJob() != Type_Job::None && item.GetJob() != job) return false;
  if (item.HasFlags(ItemFlags::Store)) return false;
  const DBC_Item* row = item.Row();
  if (row && row->RequireLevel > (avatar ? avatar->Level : 0)) return false;
  GItemMgr* items = GItemMgr::Get();
  return items && items->GetIsInit();
}

bool GNoticePopup_CompareItem::Compare(const GItem& sour, const GItem& dest) { return GCompareItemPopup::Compare(sour, dest); }

void GNoticePopup_CompareItem::CheckNewItem(const ItemPtr& item) {
  if (!item || !IsOffered(*item)) return;
  const Type_EquipSlot slot = item->GetEquipSlot();
  // IsOffered has just found the item manager, so it is used here without a test.
  const auto& equip = GItemMgr::Get()->GetEquip();
  auto worn = equip.find(slot);
  // A slot listed with a null item counts as empty.
  if (worn != equip.end() && worn->second) {
    if (Compare(*item, *worn->second)) AddItem(item);
  } else if (slot != Type_EquipSlot::None) {
    AddItem(item);
  }
}

void GNoticePopup_CompareItem::AddItem(const ItemPtr& item) { GCompareItemPopup::AddCandidate(m_ShowItems, item); }

void GNoticePopup_CompareItem::RemoveItem(const ItemPtr& item) {
  if (auto it = std::find(m_ShowItems.begin(), m_ShowItems.end(), item); it != m_ShowItems.end()) m_ShowItems.erase(it);
}

void GNoticePopup_CompareItem::Begin() {
  // Nulls must go first, since the next pass reads the flags of every item left.
  std::erase_if(m_ShowItems, [](const ItemPtr& i) { return !i; });
  std::erase_if(m_ShowItems, [](const ItemPtr& i) { return i->HasFlags(ItemFlags::Equipped); });
  if (m_ShowItems.empty()) {
    SetComplete(true);
    return;
  }
  GUIWndCompareNewItemPopup::ShowItems(m_ShowItems);
  m_ShowItems.clear();
}

void GNoticePopup_CompareItem::OnEnable() { GUIWndCompareNewItemPopup::SetAlpha(1.0f); }

// The window stays open through a pause; only its alpha changes, and OnEnable sets it back.
void GNoticePopup_CompareItem::OnDisable() { GUIWndCompareNewItemPopup::SetAlpha(0.0f); }
