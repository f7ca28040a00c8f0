#pragma once
// The sort menu of the item lists (the character window's bag tabs, the
// storage's bag and store lists, the forge lists): a slot slider whose choices
// depend on the kind of items shown and whose choice sorts the owner's item
// list in place. The choice is kept per sort position in the local sort store,
// which writes it to the device, so a list opens with the sort chosen last for
// its position, also after a restart.
//
// Every owner calls Initialize(items, kind, position, refresh) and at once
// UpdateSort(items), and UpdateSort(new list) after its items changed; a
// choice from the popup sorts and then runs the owner's completion, UpdateSort
// never does. The owner's list must outlive the menu's use of it. Main thread
// only.

#include <functional>
#include <memory>
#include <vector>

#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/items/ContentsType.h"
#include "player/items/GItemListSort.h"
#include "ui/cards/GUISlot_Slider.h"

class GItem;

class GUIItemSort : public GUISlot_Slider {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  GUIItemSort();

  Action CompleteAction;
  ContentsType m_Type = ContentsType::Equipment;
  GItemListSort m_ListSort;
  GLocalSortType m_SortPosition = GLocalSortType::None;

  // Builds the menu at the choice stored for the position (the kind's first
  // choice when the kind does not offer it); does not sort.
  void Initialize(std::vector<ItemPtr>* items, ContentsType contentType, GLocalSortType sortContents,
                  Action onCompleted);
  // Takes the list and sorts it with the current choice; no completion.
  void UpdateSort(std::vector<ItemPtr>* items);
  // Takes the list and the kind and applies the given sort; no completion.
  void SetFirstData(std::vector<ItemPtr>* items, Type_UIGameString type, ContentsType contentType);
  void ItemSort(Type_UIGameString type, std::vector<ItemPtr>& list) const { m_ListSort.ItemSort(type, list); }

  void CustomUpdate() override;
  void MyInitData() override;
  // Stores the choice for the position and sorts the list.
  void MySort(const GSliderChoice& choice) override;

  std::vector<ItemPtr>* Items() const { return m_Items; }
  void SetItems(std::vector<ItemPtr>* items) { m_Items = items; }

  // The choices a kind offers, nearest to the main button first.
  static std::vector<Type_UIGameString> Choices(ContentsType type);

 private:
  std::vector<ItemPtr>* m_Items = nullptr;
};
