#pragma once
// Small item icons placed together under a parent and freed together: each
// group of item slots taken from the template pool (through the window
// manager's recycling) is kept under an integer key that the window holds
// until it frees the group.
//
// Contract:
// - AllocIcon / AllocIcons answer the smallest free key not below the number
//   of keys held; the icons open the simple item popup when clicked.
// - FreeIcon(key) gives every icon of the group back to the pool; false for a
//   key that holds no group. Windows keep DEFAULT_KEY while they hold none.
// - Slots are the item slots (GUIItemSlot) of the four slot templates. Icons a
//   window never frees stay handed out until the pool is cleared.
// Main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/GameObject.h"
#include "ui/widgets/itemslot/GItemSlotType.h"

class GUIItemSlot;

class GItemIconMgr : public GSingletoneByClass<GItemIconMgr> {
 public:
  static constexpr int DEFAULT_KEY = 2147483647;

  int AllocIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count);
  // Counts from `itemcounts` at the same positions, or 1 each without it.
  int AllocIcons(const std::vector<int>& itemIds, GItemSlotType type, engine::GameObject* parent,
                 const std::vector<int>* itemcounts);
  void UpdateIcon(int itemID, int guid, int count);
  void UpdateIcon(const std::vector<int>& itemIDs, int guid);
  bool FreeIcon(int key);

  // One empty slot of the size under `parent` (at `dummyPosition`'s local
  // position when given); null for an invalid size. Small slots open the
  // simple item popup when clicked.
  static GUIItemSlot* AllocItemIcon(GItemSlotType type, engine::GameObject* parent,
                                    engine::GameObject* dummyPosition);
  static void FreeItemIcon(GUIItemSlot* slot);

  // For inspection: the slots of a key, or null.
  const std::vector<engine::Ref<GUIItemSlot>>* Group(int key) const;

  std::map<int, std::vector<engine::Ref<GUIItemSlot>>> m_AllocItems;
  int m_KeyVal = 0;

 private:
  friend class GSingletoneByClass<GItemIconMgr>;
  GItemIconMgr() = default;
  int AllocKey();
  GUIItemSlot* MakeIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count);
};
