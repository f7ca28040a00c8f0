/*
 * Runs each table's checkCache through the shared Load loop; the public loaders differ only in the
 * lists they pass.
 */
#include "masterdata/preload/DBCPreLoader.h"

#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/preload/DBC_DataTables.h"

bool DBCPreLoader::Load(std::span<const DBC_TableInfo> tables) {
  for (const DBC_TableInfo& table : tables)
    if (!table.checkCache()) return false;
  return true;
}

bool DBCPreLoader::LoadTypes() { return Load(DBC_AllTypeTables()); }

bool DBCPreLoader::LoadDatas() { return Load(DBC_AllDataTables()); }

// The && skips the data tables when an enumeration table fails.
bool DBCPreLoader::LoadAll() { return LoadTypes() && LoadDatas(); }

bool DBCPreLoader::LoadStartUp() { return LoadTypes() && Load(DBC_StartUpDataTables()); }
