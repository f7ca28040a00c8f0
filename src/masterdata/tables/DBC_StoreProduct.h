#pragma once
// A shop product by id. Goods ids and in-app product ids share one id space:
// the goods table is asked first and the in-app table only when the goods
// table has no such row, so an id in both is goods.

#include <cstdint>

#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/tables/DBC_Store_Inapp.h"

struct DBC_StoreProduct {
  const DBC_Store_Goods* goods = nullptr;  // set when the id is goods
  const DBC_Store_Inapp* inapp = nullptr;  // set when it is an in-app product only

  explicit operator bool() const { return goods || inapp; }

  // The product of an id; neither set, and the warning "DBC_Store_Inapp /
  // DBC_Store_Goods Table does not exit Id : <id>", when neither table has it.
  static DBC_StoreProduct Find(int32_t id);
};
