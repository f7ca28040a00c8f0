#pragma once
// GCompareItemPopup: newly obtained equipment better than what the character
// wears in the same slot, at most one per slot, waiting to be shown in the
// new-item compare window in the open field. The list last shown is kept for
// showing it again. Items are shared with the item store; an item equipped
// before the show is dropped then. Owned by the item store (GItemMgr).
// Main thread only.

#include <memory>
#include <vector>

class GItem;

class GCompareItemPopup {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Offers an item: of the character's job (or none), of its level, once the
  // store is initialised, and better than the worn item of its slot (or for
  // an empty slot).
  void CheckNewItem(const ItemPtr& item);
  // Whether `sour` is better than `dest` by the compare kind of dest's slot:
  // a higher rarity, or a higher attack or defence score.
  static bool Compare(const GItem& sour, const GItem& dest);
  void AddItem(const ItemPtr& item) { AddCandidate(m_ShowItems, item); }
  // Keeps at most one candidate per equipment slot in `list`: a new item
  // replaces the one of its slot only when it compares better, else it is
  // dropped; otherwise it is appended.
  static void AddCandidate(std::vector<ItemPtr>& list, const ItemPtr& item);
  void RemoveItem(const ItemPtr& item);
  void ShowPopup();
  void ShowPopupByOldList();
  void CloseWindow();
  void DisposeInstance();

  const std::vector<ItemPtr>& GetShowItems() const { return m_ShowItems; }
  const std::vector<ItemPtr>& GetOldShowItems() const { return m_OldShowItems; }

  // Outside the open field, during the tutorial or during field auto play
  // nothing is shown (the queues stay for later).
  static bool CanShow();
  // The item is of the local character's job (or of none) and level, and the
  // item store has finished its first field load.
  static bool IsEligible(const GItem& item);

 private:
  void Present(std::vector<ItemPtr>& items);

  std::vector<ItemPtr> m_ShowItems;
  std::vector<ItemPtr> m_OldShowItems;
};
