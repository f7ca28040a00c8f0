#pragma once
// Rows of the enumeration table "Type_Camera"; its ids are the values of Type_Camera.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Camera.h"

#define DBC_Type_Camera_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(Name)                               \
  COL(std::string, Name_Ref)               \
  COL(std::string, Color)

class DBC_Type_Camera : public DBC_TypeRow<DBC_Type_Camera> {
  DBC_TABLE(DBC_Type_Camera)
};
