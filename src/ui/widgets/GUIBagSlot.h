#pragma once
// A bag slot of the inventory list: a tap selects or deselects its item in the
// item store's bag selection (the item rules may refuse, showing why), and its
// popup asks the item popups for the slot's item.

#include "ui/items/GUIItemSlot.h"

class GUIBagSlot : public GUIItemSlot {
 public:
  engine::Ref<engine::GameObject> SlotInfo;

  void SetInfo(const std::shared_ptr<GItem>& itemInfo) override { GUIItemSlot::SetInfo(itemInfo); }
  void Init(bool /*isSelectType*/) {}
  void SelectItem();
  void ShowPopup();
};
