#pragma once
// The bag half shared by the equipment page and the storage page: the five
// tabs in order (weapon, defence, accessory, avatar, consumable) with the sort
// position of each, the list's sort menu, the row filler and the binding of
// the list's item slots to the owner's state and callbacks.

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/WrapContent.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "player/items/ContentsType.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIItemSort.h"
#include "ui/widgets/scroll/GUIScrollView.h"

class GItem;

namespace GUIBagList {

using ItemPtr = std::shared_ptr<GItem>;

inline constexpr ContentsType kTabs[] = {ContentsType::WeaponMenu, ContentsType::DefenceMenu,
                                         ContentsType::AccessoryMenu, ContentsType::Avatar,
                                         ContentsType::Consumeable};
inline constexpr int kTabCount = static_cast<int>(std::size(kTabs));

// The sort position of a bag tab's kind; None for every other kind.
inline GLocalSortType SortPosition(ContentsType type) {
  switch (type) {
    case ContentsType::Avatar: return GLocalSortType::Equip_Avatar;
    case ContentsType::WeaponMenu: return GLocalSortType::Equip_Weapon;
    case ContentsType::DefenceMenu: return GLocalSortType::Equip_Armor;
    case ContentsType::AccessoryMenu: return GLocalSortType::Equip_Acce;
    case ContentsType::Consumeable: return GLocalSortType::Equip_Consume;
    default: return GLocalSortType::None;
  }
}

// The menu takes the list of its kind and sorts it by the choice kept for its
// position; a choice made in the menu sorts and then runs `onChosen`.
inline void SortWithMenu(GUIItemSort* sorter, std::vector<ItemPtr>& items, ContentsType kind,
                         GLocalSortType position, std::function<void()> onChosen) {
  if (!sorter) return;
  sorter->Initialize(&items, kind, position, std::move(onChosen));
  sorter->UpdateSort(&items);
}

// Every item slot under the list, inactive ones included, gets the state, the
// item action and the click action.
template <class Slot>
void BindSlots(GUIScrollView* list, Type_ItemSlotState state, const std::function<void(const ItemPtr&)>& select,
               const std::function<void()>& click) {
  if (!list) return;
  for (Slot* slot : list->gameObject()->template GetComponentsInChildren<Slot>(true)) {
    slot->SetState(state);
    slot->AddSlotAction(select);
    slot->SetClickAction(click);
  }
}

// The row's slot shows items[realIndex], or is emptied past the list's end.
template <class Slot>
void FillRow(engine::GameObject* row, int wrapIndex, int realIndex, const std::vector<ItemPtr>& items) {
  Slot* slot = row ? row->GetComponentInChildren<Slot>(true) : nullptr;
  if (!slot) {
    GLog::LogError("m_SlotInfo is Null Index : {0}", wrapIndex);
    return;
  }
  if (realIndex >= 0 && realIndex < static_cast<int>(items.size()))
    slot->SetInfo(items[static_cast<size_t>(realIndex)]);
  else
    slot->SetEmpty();
}

// The row object with that index among all rows of the list (inactive rows
// included, in child order); null past the last row.
inline engine::GameObject* RowAt(const GUIScrollView* list, int index) {
  const engine::WrapContent* wrap = list ? list->m_Wrap.Get() : nullptr;
  if (!wrap || index < 0) return nullptr;
  const engine::Transform* t = wrap->transform();
  return index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
}

}  // namespace GUIBagList
