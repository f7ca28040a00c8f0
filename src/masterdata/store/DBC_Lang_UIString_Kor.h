/*
 * Declares a row class from one column list, which also yields its schema; ID is the key.
 */
#pragma once
// Texts by key: table "Lang_UIString_Kor".

#include "masterdata/store/DBC_Base.h"

#define DBC_Lang_UIString_Kor_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(std::string, Text)

class DBC_Lang_UIString_Kor : public DBC_Row<DBC_Lang_UIString_Kor> {
  DBC_TABLE(DBC_Lang_UIString_Kor)
};
