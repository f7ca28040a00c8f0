#pragma once
// The item slot of the forge, reward and bag lists: an item slot that also
// shows the item's name in its grade colour and, for weapons, protection and
// accessories, its three carving sockets (open ones, and the stones set in
// them). Every fill first hides these parts and unlocks the slot.

#include <string>
#include <vector>

#include "ui/items/GUIItemSlot.h"

class GUIContentSlot : public GUIItemSlot {
 public:
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<engine::GameObject> CarvingGroup;
  std::vector<engine::Ref<engine::GameObject>> CarvingOpen;   // per socket: the socket is open
  std::vector<engine::Ref<engine::GameObject>> CarvingStone;  // per socket: a stone is set
  engine::Ref<engine::GameObject> BonusGroup;
  BOOST_DESCRIBE_CLASS(GUIContentSlot, (GUIItemSlot), (ItemName, CarvingGroup, CarvingOpen, CarvingStone, BonusGroup),
                       (), ())

  void SetInfo(const std::shared_ptr<GItem>& itemInfo) override;
  void SetInfoMdb(const DBC_Item* item, int32_t count) override;
  void SetEmpty() override;
  // Only unlocks the slot; it shows nothing.
  void SetInfo(const DBC_Item& item);
  // The name in the grade's colour; a count above 1 adds a line with the
  // pieces text.
  void SetName(const std::string& name, int32_t rare, int32_t count);
  using GUIItemSlot::SetName;
  // The bonus mark (reward cards of a battle result), when the slot has one.
  void ShowBonusLabel();

 private:
  void HideOwnParts();
  void ShowName(const DBC_Item& row);
};
