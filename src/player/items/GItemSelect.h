#pragma once
// The selections of bag and warehouse slots that windows build for selling,
// extraction, forging and warehouse moves, in the order of selection, and the
// item for which the forge information popup was opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class GItem;

class GItemSelect {
 public:
  using ItemPtr = std::shared_ptr<GItem>;
  using SlotLookup = std::function<ItemPtr(int32_t slot)>;

  // Toggles a slot: selects it (marking the item) when the lookup finds an
  // item there, deselects it (clearing the mark of an item still there).
  static void Toggle(std::vector<int32_t>& selection, int32_t slot, const SlotLookup& find);
  // Clears the marks of the items still there and empties the selection.
  static void Clear(std::vector<int32_t>& selection, const SlotLookup& find);

  std::vector<int32_t> invenTorySelectItems;
  std::vector<int32_t> storeSelectItems;
  ItemPtr itemInfo;
};
