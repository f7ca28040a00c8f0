#pragma once
// Rows of the table "School_Info": the texts of a card school, by its
// Type_School value as ID.

#include "masterdata/store/DBC_Base.h"

#define DBC_School_Info_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(int32_t, School)                     \
  COL(std::string, SchoolIcon)             \
  LANG(SchoolScript)                       \
  LANG(Effect)

class DBC_School_Info : public DBC_Row<DBC_School_Info> {
  DBC_TABLE(DBC_School_Info)
};
