#pragma once
// World-map entries of open fields: table "Map_Field"; `ID` is the open field's
// field id, `MinimapPrefab` the interface template that draws its map.

#include "masterdata/store/DBC_Base.h"

#define DBC_Map_Field_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(std::string, FieldDevName)         \
  LANG(FieldName)                        \
  COL(std::string, MinimapPrefab)

class DBC_Map_Field : public DBC_Row<DBC_Map_Field> {
  DBC_TABLE(DBC_Map_Field)
};
