// The goods, price and shop enumeration tables.

#include "masterdata/enumtables/DBC_Type_Goods.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/enumtables/DBC_Type_Consume.h"
#include "masterdata/enumtables/DBC_Type_ShopTab.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Goods)
DBC_DEFINE_TABLE(DBC_Type_Price)
DBC_DEFINE_TABLE(DBC_Type_Consume)
DBC_DEFINE_TABLE(DBC_Type_ShopTab)
