#pragma once
// The item slot of the character views' equipment anchors: an item slot that
// also lights its set mark (SetItemIcon) when another worn item belongs to the
// same item set. The worn items are the player's (GItemMgr) or, for another
// player's equipment, the map the view hands over.

#include <map>

#include "masterdata/types/Type_EquipSlot.h"
#include "ui/items/GUIItemSlot.h"

class GUICharSlot : public GUIItemSlot {
 public:
  using EquipItems = std::map<Type_EquipSlot, std::shared_ptr<GItem>>;

  engine::Ref<engine::GameObject> SetItemIcon;
  BOOST_DESCRIBE_CLASS(GUICharSlot, (GUIItemSlot), (SetItemIcon), (), ())

  void SetInfo(const std::shared_ptr<GItem>& itemInfo) override;
  void SetInfo(const std::shared_ptr<GItem>& itemInfo, const EquipItems& equipItems);
  void SetInfoMdb(const DBC_Item* item, int32_t count) override;
  void SetEmpty() override;

 private:
  void SetCheck(const EquipItems& equipItems);
};
