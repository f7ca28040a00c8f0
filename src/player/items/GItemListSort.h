#pragma once
// GItemListSort: reorders a display list of items in place by one of the sort
// choices of the item windows (a Type_UIGameString id). Every sort splits the
// items into groups (own job before other jobs, new before old, usable types
// before materials ...), orders each group by its chain of keys, stably, and
// writes the groups back one after another. Items that fall in no group of a
// sort follow at the end in their input order. An id without a sort leaves the
// list as it was (and logs it).
//
// The job tests use the local character's job (an item of no job counts as
// the character's own); items without a definition row sort with neutral keys
// (no job, rarity 0, ability 0). The windows hand it lists of their own, never
// the item store's. It keeps no state: one instance per sort selector.
//
// It also offers the two-item comparisons and their chaining (`SortAction`)
// that item lists use one pair at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "masterdata/types/Type_UIGameString.h"

class GItem;

class GItemListSort {
 public:
  using ItemPtr = std::shared_ptr<GItem>;
  // A two-item comparison: negative puts a first, positive b first, 0 ties.
  using function = std::function<int(const GItem& a, const GItem& b, bool reverse)>;
  struct functionInfo {
    function func;
    bool reverse = false;
  };

  void ItemSort(Type_UIGameString type, std::vector<ItemPtr>& itemList) const;

  static int CompareLevel(const GItem& a, const GItem& b, bool reverse);
  static int CompareJob(const GItem& a, const GItem& b, bool reverse);
  static int CompareTableId(const GItem& a, const GItem& b, bool reverse);
  static int CompareTotalAbility(const GItem& a, const GItem& b, bool reverse);
  static int CompareTotalAp(const GItem& a, const GItem& b, bool reverse);
  static int CompareTotalDp(const GItem& a, const GItem& b, bool reverse);
  static int CompareRare(const GItem& a, const GItem& b, bool reverse);
  static int CompareItemType(const GItem& a, const GItem& b, bool reverse);
  static int ComparePhysicAp(const GItem& a, const GItem& b, bool reverse);
  static int CompareMagicAp(const GItem& a, const GItem& b, bool reverse);
  static int CompareSoulAp(const GItem& a, const GItem& b, bool reverse);
  static int ComparePhysicDp(const GItem& a, const GItem& b, bool reverse);
  static int CompareMagicDp(const GItem& a, const GItem& b, bool reverse);
  static int CompareSoulDp(const GItem& a, const GItem& b, bool reverse);
  static int CompareReinforceValue(const GItem& a, const GItem& b, bool reverse);
  static int CompareObjectId(const GItem& a, const GItem& b, bool reverse);
  static int CompareCarvingSlot(const GItem& a, const GItem& b, bool reverse);
  static int CompareType(const GItem& a, const GItem& b, bool reverse);
  static int OrderByEquiped(const GItem& a, const GItem& b, bool reverse);
  static int OrderByNewItem(const GItem& a, const GItem& b, bool reverse);
  static int OrderByWeapon(const GItem& a, const GItem& b, bool reverse);
  static int OrderByArmor(const GItem& a, const GItem& b, bool reverse);
  static int OrderByAccessory(const GItem& a, const GItem& b, bool reverse);
  static int OrderByAvatar(const GItem& a, const GItem& b, bool reverse);
  static int CompareUsableItem(const GItem& a, const GItem& b, bool reverse);
  static int CompareMaterialItem(const GItem& a, const GItem& b, bool reverse);
  static int CompareConsume(const GItem& a, const GItem& b, bool reverse);
  static int CompareMaterial(const GItem& a, const GItem& b, bool reverse);
  static int CompareItemName(const GItem& a, const GItem& b, bool reverse);

  // The first non-zero result of the chain, in list order; 0 when none.
  static int SortAction(const std::vector<functionInfo>& functions, const GItem& a, const GItem& b);
  static int ReverseValue(int result, bool reverse) { return reverse ? -result : result; }
};
