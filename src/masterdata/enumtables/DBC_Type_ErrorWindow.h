#pragma once
// Rows of the enumeration table "Type_ErrorWindow"; its ids are the values of Type_ErrorWindow.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ErrorWindow.h"

#define DBC_Type_ErrorWindow_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_ErrorWindow : public DBC_TypeRow<DBC_Type_ErrorWindow> {
  DBC_TABLE(DBC_Type_ErrorWindow)
};
