#pragma once
// The store badge kind: it never lights. Adding or removing the purchase
// record of a cooled-down card draw, or of a daily-free card draw bought more
// often than its free count, sets the seconds the shop keeps for it (0 on add,
// the record's own on remove). Data of another type warns.

#include "masterdata/types/Type_ShopTab.h"
#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Store : public GNewMarkInfo {
 public:
  using GNewMarkInfo::IsNew;
  // A ShopItem.
  void OnAddNewData(const std::any& customData) override { Apply(customData, true); }
  void OnRemoveNewData(const std::any& customData) override { Apply(customData, false); }
  bool IsNew(Type_ShopTab) const { return false; }

 private:
  static void Apply(const std::any& customData, bool added);
};
