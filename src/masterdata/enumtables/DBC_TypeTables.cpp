#include "masterdata/enumtables/DBC_TypeTables.h"

std::span<const DBC_TypeTableInfo> DBC_AllTypeTables() {
#define DBC_TYPE_TABLE_INFO_(Name) DBC_TABLE_INFO(DBC_##Name),
  static const DBC_TypeTableInfo kTables[] = {DBC_TYPE_TABLES(DBC_TYPE_TABLE_INFO_)};
#undef DBC_TYPE_TABLE_INFO_
  return kTables;
}
