#pragma once
// Rows of the table "Store_Inapp": the in-app products, with the columns of
// Store_Goods up to MileageAble; the Crystal tab lists the rows of the device's
// platform whose GoodsType is Inapp (2).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Store_Inapp_COLUMNS(COL, LANG) \
  DBC_STORE_PRODUCT_COLUMNS_(COL, LANG)    \
  COL(std::string, MembershipEXP)          \
  COL(int32_t, OrderValueGroup)

class DBC_Store_Inapp : public DBC_Row<DBC_Store_Inapp> {
  DBC_TABLE(DBC_Store_Inapp)
};
