#pragma once
// Rows of the table "Loading": the texts of the loading pages. LoadingType is
// the page's Type_Loading value; the tip page uses rows 1 and 2, the scenario
// page rows 4 and 5.

#include "masterdata/store/DBC_Base.h"

#define DBC_Loading_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                     \
  COL(int32_t, LoadingType)            \
  LANG(Script01)                       \
  LANG(Script02)                       \
  COL(std::string, Image)

class DBC_Loading : public DBC_Row<DBC_Loading> {
  DBC_TABLE(DBC_Loading)
};
