#pragma once
// Rows of the enumeration table "Type_UIWindow"; its ids are the values of Type_UIWindow.
// Name_Ref: the shortcut command that opens the window; MinLevel: the level needed.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_UIWindow.h"

#define DBC_Type_UIWindow_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(Name)                                 \
  COL(std::string, Name_Ref)                 \
  COL(int32_t, MinLevel)                     \
  COL(std::string, Color)

class DBC_Type_UIWindow : public DBC_TypeRow<DBC_Type_UIWindow> {
  DBC_TABLE(DBC_Type_UIWindow)
};
