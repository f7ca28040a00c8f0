/*
 * Collects new equipment that beats the worn piece and hands it to the compare window.
 * CheckNewItem filters through IsEligible and Compare, AddCandidate settles rivals for one slot,
 * and ShowPopup passes the list to Present, which empties it. A copy stays behind for
 * ShowPopupByOldList. When either show finds its list empty, the turn passes to the item manager's
 * card pack popup.
 */
#include "player/badges/GCompareItemPopup.h"

#include <algorithm>

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "net/protocol/GPlayerData.h"
#include "player/GDataWindows.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "world/avatar/GAvatar.h"
#include "tutorial/GTutorialMgr.h"

bool GCompareItemPopup::IsEligible(const GItem& item) {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without a player, job and level count as 0, so an item whose row requires level 1 or more is
  // refused.
  const auto job = static_cast<Type_Job>(player ? player->Job : 0);
  if (item.GetJob() != Type_Job::None && item.GetJob() != job) return false;
  const DBC_Item* row = item.Row();
  if (row && row->RequireLevel > (player ? player->Level : 0)) return false;
  GItemMgr* items = GItemMgr::Get();
  return items && items->GetIsInit();
}

bool GCompareItemPopup::CanShow() {
  if (GTutorialMgr::IsPlayingNow()) return false;
  if (GAutoPlayMgr::IsRunning()) return false;
  GMainModeMgr* modes = GMainModeMgr::Get();
  return modes && modes->GetCurrentMode() == eModeType::OpenField;
}

void GCompareItemPopup::CheckNewItem(const ItemPtr& item) {
  if (!item || !IsEligible(*item)) return;
  const Type_EquipSlot slot = item->GetEquipSlot();
  // IsEligible returns true only with an item manager present, so the pointer needs no second
  // check.
  auto& equip = GItemMgr::Get()->GetEquip();
  auto worn = equip.find(slot);
  if (worn != equip.end() && worn->second) {
    if (Compare(*item, *worn->second)) AddItem(item);
  } else if (slot != Type_EquipSlot::None) {
    AddItem(item);
  }
}

bool GCompareItemPopup::Compare(const GItem& sour, const GItem& dest) {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return false;
  // The kind comes from dest, and the comparisons are strict: a tie returns false, so an equal
  // item is not offered.
  switch (items->GetCompareItemType(dest)) {
    case GCompareItemType::Grade: return sour.GetRare() > dest.GetRare();
    case GCompareItemType::Defence:
      return static_cast<float>(sour.GetTotalAbilityDp()) > static_cast<float>(dest.GetTotalAbilityDp());
    case GCompareItemType::Attack:
      return static_cast<float>(sour.GetTotalAbilityAp()) > static_cast<float>(dest.GetTotalAbilityAp());
    default: return false;
  }
}

void GCompareItemPopup::AddCandidate(std::vector<ItemPtr>& list, const ItemPtr& item) {
  if (!item) return;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!*it || (*it)->GetEquipSlot() != item->GetEquipSlot()) continue;
    if (!Compare(*item, **it)) return;
    // Erasing invalidates the iterator, so the loop ends here. The replacement goes to the back: a
    // better sword turns sword, helmet into helmet, sword.
    list.erase(it);
    break;
  }
  list.push_back(item);
}

void GCompareItemPopup::RemoveItem(const ItemPtr& item) {
  if (!item) return;
  if (auto it = std::find(m_ShowItems.begin(), m_ShowItems.end(), item); it != m_ShowItems.end()) m_ShowItems.erase(it);
}

void GCompareItemPopup::Present(std::vector<ItemPtr>& items) {
  GDataWindows::Get().ShowCompareItems(items);
  items.clear();
}

void GCompareItemPopup::ShowPopup() {
  if (!CanShow()) return;
  std::erase_if(m_ShowItems, [](const ItemPtr& i) { return !i || i->HasFlags(ItemFlags::Equipped); });
  // Copied before Present clears the list; an empty list also overwrites the old copy, leaving
  // nothing to show again.
  m_OldShowItems = m_ShowItems;
  if (!m_ShowItems.empty()) return Present(m_ShowItems);
  if (GItemMgr* items = GItemMgr::Get()) items->ShowNewCardPackPopup();
}

void GCompareItemPopup::ShowPopupByOldList() {
  if (!CanShow()) return;
  // Present clears the old list, so it can be shown again once until ShowPopup refills it.
  if (!m_OldShowItems.empty()) return Present(m_OldShowItems);
  if (GItemMgr* items = GItemMgr::Get()) items->ShowNewCardPackPopup();
}

void GCompareItemPopup::CloseWindow() { GDataWindows::Get().CloseCompareItems(); }

void GCompareItemPopup::DisposeInstance() {
  m_ShowItems.clear();
  m_OldShowItems.clear();
}
