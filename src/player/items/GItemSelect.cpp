/*
 * Keeps the list of selected slots and the IsSelect mark on the items in step, using the caller's
 * lookup to turn a slot into its item.
 */
#include "player/items/GItemSelect.h"

#include <algorithm>

#include "player/items/GItem.h"

void GItemSelect::Toggle(std::vector<int32_t>& selection, int32_t slot, const SlotLookup& find) {
  auto it = std::find(selection.begin(), selection.end(), slot);
  if (it == selection.end()) {
    if (ItemPtr item = find(slot)) {
      item->IsSelect = true;
      selection.push_back(slot);
    }
    return;
  }
  if (ItemPtr item = find(slot)) item->IsSelect = false;
  selection.erase(it);
}

void GItemSelect::Clear(std::vector<int32_t>& selection, const SlotLookup& find) {
  // Marks go first, because the slots are the only way back to the marked items.
  for (int32_t slot : selection)
    if (ItemPtr item = find(slot)) item->IsSelect = false;
  selection.clear();
}
