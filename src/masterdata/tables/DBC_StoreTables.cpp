// The store tables.

#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/tables/DBC_Store_Inapp.h"
#include "masterdata/tables/DBC_Store_Notice.h"
#include "masterdata/tables/DBC_Store_DailyGift.h"
#include "masterdata/tables/DBC_Store_LevelGift.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_StoreProduct.h"

// Defines the store tables and resolves a product id across two of them, returning pointers to the
// rows themselves, with at most one set.
DBC_DEFINE_TABLE(DBC_Store_Goods)
DBC_DEFINE_TABLE(DBC_Store_Inapp)
DBC_DEFINE_TABLE(DBC_Store_Notice)
DBC_DEFINE_TABLE(DBC_Store_DailyGift)
DBC_DEFINE_TABLE(DBC_Store_LevelGift)

DBC_StoreProduct DBC_StoreProduct::Find(int32_t id) {
  if (const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(id)) return {goods, nullptr};
  if (const DBC_Store_Inapp* inapp = DBC_Store_Inapp::GetById(id)) return {nullptr, inapp};
  GLog::LogWarning("DBC_Store_Inapp / DBC_Store_Goods Table does not exit Id : {0}", id);
  // Both pointers keep their null defaults, so the result tests false; check it before following
  // either one.
  return {};
}
