/*
 * Expands the header's table lists into two static arrays of type-erased table entries, one with
 * the full list and one with the few for start-up, handed out as spans.
 */
#include "masterdata/preload/DBC_DataTables.h"

// The trailing comma lets entries follow one another without separators.
#define DBC_DATA_TABLE_INFO_(Name) DBC_TABLE_INFO(DBC_##Name),

std::span<const DBC_TableInfo> DBC_AllDataTables() {
  static const DBC_TableInfo kTables[] = {DBC_DATA_TABLES(DBC_DATA_TABLE_INFO_)};
  return kTables;
}

std::span<const DBC_TableInfo> DBC_StartUpDataTables() {
  static const DBC_TableInfo kTables[] = {
      DBC_DATA_TABLE_INFO_(Player)               //
      DBC_DATA_TABLE_INFO_(Player_BasicDeck)     //
      DBC_DATA_TABLE_INFO_(Player_LevelAbility)  //
      DBC_DATA_TABLE_INFO_(Player_LevelEXP)      //
      DBC_DATA_TABLE_INFO_(Player_SlotPrice)     //
      DBC_DATA_TABLE_INFO_(System_ErrorMessage)  //
  };
  return kTables;
}
