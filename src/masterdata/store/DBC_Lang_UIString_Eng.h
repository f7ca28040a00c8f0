/*
 * Declares a keyed row class whose text is a plain column, read without a localisation lookup.
 */
#pragma once
// Texts by key: table "Lang_UIString_Eng".

#include "masterdata/store/DBC_Base.h"

#define DBC_Lang_UIString_Eng_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(std::string, Text)

class DBC_Lang_UIString_Eng : public DBC_Row<DBC_Lang_UIString_Eng> {
  DBC_TABLE(DBC_Lang_UIString_Eng)
};
