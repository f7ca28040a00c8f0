/*
 * Scores bag items, picks the best one per equipment slot and has the player confirm the swap.
 * AutoEquip collects the worn items and the picks, compares their attack and defence sums and
 * opens the box; its confirmation, like SwapNewItem, goes through Send. Picks are ranked by
 * GetTotalAbility, which counts soul twice for weapons and protection, while the displayed sums
 * count it once. Send relies on the map and the slot order that AutoEquip fills together.
 */
#include "player/items/GAutoEquipment.h"

#include <tuple>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/enumtables/DBC_Type_EquipSlot.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

// Physical + magical + w × soul of the row, plus the same of the
// reinforcement row when there is one; `stats` picks the attack or defence trio.
template <class Stats>
int32_t Value(const GItem& item, bool isAutoEquip, Stats stats) {
  // Physical 10, magical 5 and soul 3 score 21 when picking, but 18 in the displayed sums.
  const int32_t w = isAutoEquip ? 2 : 1;
  const DBC_Item* row = item.ItemTable;
  if (!row) return 0;
  auto sum = [&](const auto& r) {
    auto [physic, magic, soul] = stats(r);
    return physic + magic + w * soul;
  };
  int32_t value = sum(*row);
  // The reinforcement row is weighted the same way: 4, 0 and 1 add 6 when picking.
  if (const DBC_Item_Reinforcement* ext = item.ItemExtTable) value += sum(*ext);
  return value;
}

}  // namespace

int32_t GAutoEquipment::GetAPAbility(const GItem& item, bool isAutoEquip) {
  return Value(item, isAutoEquip, [](const auto& r) { return std::tuple{r.PhysicAp, r.MagicAp, r.SoulAp}; });
}

int32_t GAutoEquipment::GetDPAbility(const GItem& item, bool isAutoEquip) {
  return Value(item, isAutoEquip, [](const auto& r) { return std::tuple{r.PhysicDp, r.MagicDp, r.SoulDp}; });
}

// The content menu chooses the measure, so scores compare only within one menu. An item of another
// kind, or one without a table row, scores 0.
int32_t GAutoEquipment::GetTotalAbility(const GItem& item) {
  GItemMgr* mgr = GItemMgr::Get();
  const DBC_Item* row = item.ItemTable;
  if (!mgr || !row) return 0;
  switch (mgr->GetContentType(item)) {
    case ContentsType::WeaponMenu: return GetAPAbility(item, true);
    case ContentsType::DefenceMenu: return GetDPAbility(item, true);
    case ContentsType::AccessoryMenu:
      // Each option above zero adds one point: rarity 3 with two such options scores 5.
      return row->Rare + (row->FirstOption > 0) + (row->SecondOption > 0) + (row->ThirdOption > 0);
    default: return 0;
  }
}

void GAutoEquipment::CalculateAbility(const std::map<Type_EquipSlot, ItemPtr>& items, int32_t& attackPoint,
                                      int32_t& defencePoint) {
  // Both results restart at zero, so whatever the caller's variables held does not count; null
  // items are skipped below.
  attackPoint = 0;
  defencePoint = 0;
  for (const auto& [slot, item] : items) {
    if (!item) continue;
    attackPoint += GetAPAbility(*item, false);
    defencePoint += GetDPAbility(*item, false);
  }
}

GAutoEquipment::ItemPtr GAutoEquipment::GetNewItem(Type_EquipSlot equipSlot, ContentsType type) const {
  if (type != ContentsType::WeaponMenu && type != ContentsType::DefenceMenu && type != ContentsType::AccessoryMenu) {
    GLog::LogWarning("Not definition AutoEquipment Type");
    return nullptr;
  }
  GItemMgr* mgr = GItemMgr::Get();
  if (!mgr) return nullptr;
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without player data the candidates are requested for job value 0.
  const auto job = static_cast<Type_Job>(player ? player->Job : 0);
  ItemPtr best;
  int32_t bestScore = 0;
  for (const ItemPtr& candidate : mgr->GetInventoryListByEquipSlot(equipSlot, job)) {
    const int32_t score = GetTotalAbility(*candidate);
    // The first candidate is taken even at score 0, and a later one must score strictly more.
    // Scores of 0, 12 and 12 therefore pick the second item.
    if (!best || score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

void GAutoEquipment::RemoveAvatarEquip(std::map<Type_EquipSlot, ItemPtr>& items) {
  items.erase(Type_EquipSlot::AvatarBody);
  items.erase(Type_EquipSlot::AvatarBooster);
  items.erase(Type_EquipSlot::AvatarWeapon);
}

void GAutoEquipment::AutoEquip() {
  GItemMgr* mgr = GItemMgr::Get();
  if (!mgr) return;
  equipItems = mgr->GetEquip();
  // equipItems is this object's own copy, so dropping the avatar slots changes only the
  // comparison.
  RemoveAvatarEquip(equipItems);
  auto& newItems = m_Picks->newItems;
  // Emptied in place, because a box still open from an earlier run shares this object.
  newItems.clear();
  m_Picks->order.clear();
  for (const DBC_Type_EquipSlot* row : DBC_Type_EquipSlot::Select()) {
    const auto slot = static_cast<Type_EquipSlot>(row->ID);
    // The same row id is read as a slot and as an item type, so both enums must agree on these
    // numbers.
    const ContentsType kind = mgr->GetContentType(static_cast<Type_Item>(row->ID));
    // A slot enters the order only when the map accepts its pick, so a repeated id cannot cause a
    // second request.
    if (ItemPtr pick = GetNewItem(slot, kind); pick && newItems.emplace(slot, pick).second)
      m_Picks->order.push_back(slot);
  }
  // The box shows new minus current: 120 against 100 gives 20, and a loss comes out negative.
  int32_t curAttack = 0, curDefence = 0, newAttack = 0, newDefence = 0;
  CalculateAbility(equipItems, curAttack, curDefence);
  CalculateAbility(newItems, newAttack, newDefence);

  std::string message;
  if (GLocalizeMgr* loc = GLocalizeMgr::Get()) {
    message = loc->FormatByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_AutoEquip) + "\n\n" +
              loc->FormatByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_AutoEquipAp, newAttack - curAttack) +
              "\n" +
              loc->FormatByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_AutoEquipDp, newDefence - curDefence);
  }
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, "확인", message, [picks = m_Picks] { Send(*picks); });
}

void GAutoEquipment::SwapNewItem() { Send(*m_Picks); }

void GAutoEquipment::Send(const Picks& picks) {
  // The count goes to the item store before the first request. It matches the requests below
  // because AutoEquip stores only non-null picks and lists each slot once.
  if (GItemMgr* mgr = GItemMgr::Get()) mgr->AutoEquipStart(static_cast<int32_t>(picks.newItems.size()));
  for (Type_EquipSlot slot : picks.order) {
    auto it = picks.newItems.find(slot);
    if (it == picks.newItems.end() || !it->second) continue;
    // The equipment slot comes from the item itself, not from the map key.
    GTCPSender::ItemEquip(static_cast<int32_t>(it->second->GetEquipSlot()), it->second->GetSlot());
  }
}

void GAutoEquipment::SwapNewItemComplete() {
  std::string text;
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    text = loc->FindByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_AutoEquipComplete);
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, "확인", text);
}
