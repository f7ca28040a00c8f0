#pragma once
// GAutoEquipment: picks, for every equipment slot of the local character, the
// best item the bag holds for it (weapons by attack, protection by defence,
// accessories by rarity and options; avatar slots never), shows how much the
// total attack and defence would change, and on confirmation asks the server
// to equip the picks, one ITEM_EQUIP per pick, telling the item store how many
// answers to await. It keeps the maps of its last run only: confirming sends
// the picks of the latest run. One instance belongs to the equipment frame.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "masterdata/types/Type_EquipSlot.h"
#include "player/items/ContentsType.h"

class GItem;

class GAutoEquipment {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  struct TotalAbility {
    int32_t Attack = 0;
    int32_t Defence = 0;
  };

  // One run: the picks, then the confirmation box with the differences.
  void AutoEquip();
  // The pick for one slot; null without a candidate or for a kind that is not
  // one of the three equipment menus (logged).
  ItemPtr GetNewItem(Type_EquipSlot equipSlot, ContentsType type) const;
  // Attack and defence sums of an equipment, the soul value counted once.
  static void CalculateAbility(const std::map<Type_EquipSlot, ItemPtr>& items, int32_t& attackPoint,
                               int32_t& defencePoint);
  static int32_t GetAPAbility(const GItem& item, bool isAutoEquip);
  static int32_t GetDPAbility(const GItem& item, bool isAutoEquip);
  // The score by which picks are made.
  static int32_t GetTotalAbility(const GItem& item);
  static void RemoveAvatarEquip(std::map<Type_EquipSlot, ItemPtr>& equipItems);
  // Sends the equip requests of the last run.
  void SwapNewItem();
  static void SwapNewItemComplete();

  const std::map<Type_EquipSlot, ItemPtr>& GetEquipItems() const { return equipItems; }
  const std::map<Type_EquipSlot, ItemPtr>& GetNewItems() const { return m_Picks->newItems; }

 private:
  // The picks of the last run, shared with the confirmation box, so that a box
  // confirmed after its owner is gone still sends them safely.
  struct Picks {
    std::map<Type_EquipSlot, ItemPtr> newItems;
    std::vector<Type_EquipSlot> order;  // the slots in the order the run added them
  };
  static void Send(const Picks& picks);

  std::map<Type_EquipSlot, ItemPtr> equipItems;
  std::shared_ptr<Picks> m_Picks = std::make_shared<Picks>();
};
