#pragma once
// The list helpers of the forge pages: the sort menu, the row filler, the row
// of an index and the slot state of every content slot under a list.

#include <functional>
#include <memory>
#include <vector>

#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUIBagList.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace forgelist {

using ItemPtr = std::shared_ptr<GItem>;

inline void Sort(GUIItemSort* sorter, std::vector<ItemPtr>& items, ContentsType kind, GLocalSortType position,
                 std::function<void()> onChosen) {
  GUIBagList::SortWithMenu(sorter, items, kind, position, std::move(onChosen));
}

// The row's slot shows items[realIndex] (emptied past the end); null when the
// row has no slot of that kind (logged).
template <class Slot>
Slot* FillRow(engine::GameObject* row, int wrapIndex, int realIndex, const std::vector<ItemPtr>& items) {
  Slot* slot = row ? row->GetComponentInChildren<Slot>(true) : nullptr;
  GUIBagList::FillRow<Slot>(row, wrapIndex, realIndex, items);
  return slot;
}

inline engine::GameObject* RowAt(const GUIScrollView* list, int index) { return GUIBagList::RowAt(list, index); }

inline void SetState(GUIScrollView* list, Type_ItemSlotState state) {
  if (!list) return;
  for (GUIContentSlot* slot : list->gameObject()->GetComponentsInChildren<GUIContentSlot>(true)) slot->SetState(state);
}

}  // namespace forgelist
