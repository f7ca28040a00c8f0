#pragma once
// Rows of the table "Store_Goods": the goods of the general shop, by goods id.
// OS is the Type_OS platform the row is for, StoreTab the Type_ShopTab that lists
// it, GoodsType its Type_Goods kind, ProvideRoute where the items go; the
// ItemID01 column of the player's job names the item the purchase check reads.
// PriceType is the Type_Price currency of PriceCount. Goods ids and in-app ids
// share one space (DBC_StoreProduct).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Store_Goods_COLUMNS(COL, LANG) \
  DBC_STORE_PRODUCT_COLUMNS_(COL, LANG)    \
  COL(int32_t, OrderValueGroup)

class DBC_Store_Goods : public DBC_Row<DBC_Store_Goods> {
  DBC_TABLE(DBC_Store_Goods)
};
