#pragma once
// A list slot of the bag with a direct selection toggle: a touch (Click)
// selects or deselects its item in the item store's bag selection, unless the
// item rules refuse (showing why). It shows the item as the content slot does.

#include "ui/forge/GUIContentSlot.h"

class GUIInventorySlot : public GUIContentSlot {
 public:
  BOOST_DESCRIBE_CLASS(GUIInventorySlot, (GUIContentSlot), (), (), ())

  void SetInfo(const std::shared_ptr<GItem>& itemInfo) override { GUIContentSlot::SetInfo(itemInfo); }
  void Click() { ToggleInventorySelect(); }
  void Init(bool /*isSelectType*/) {}
  void ShowPopup() {}
};
