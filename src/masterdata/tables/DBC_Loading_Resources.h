#pragma once
// Rows of the table "Loading_Resources": the pictures the patch page flips
// through in table order; BG_Image is a file under "UI/Map/" and IntervalTime
// the milliseconds it stays.

#include "masterdata/store/DBC_Base.h"

#define DBC_Loading_Resources_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(int32_t, LoadingOrder)                     \
  COL(int32_t, IntervalTime)                     \
  COL(std::string, BG_Image)

class DBC_Loading_Resources : public DBC_Row<DBC_Loading_Resources> {
  DBC_TABLE(DBC_Loading_Resources)
};
