#pragma once
// Interface-string ids to the keys of their texts: table "Type_UIGameString".
// `Name_Lang` keys the interface-text tables, not the content texts.

#include "masterdata/store/DBC_Base.h"

#define DBC_Type_UIGameString_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                               \
  COL(std::string, DevName)                      \
  COL(std::string, Name_Ref)                     \
  COL(int32_t, Name_Lang)                        \
  COL(std::string, UsageType)                    \
  COL(std::string, Color)                        \
  COL(bool, StringColorUse)

class DBC_Type_UIGameString : public DBC_TypeRow<DBC_Type_UIGameString> {
  DBC_TABLE(DBC_Type_UIGameString)

  // The row's interface text in the current language.
  std::string Name() const;
};
