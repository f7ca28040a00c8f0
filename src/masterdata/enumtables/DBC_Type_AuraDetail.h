#pragma once
// Rows of the enumeration table "Type_AuraDetail"; its ids are the values of Type_AuraDetail.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_AuraDetail.h"

#define DBC_Type_AuraDetail_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_AuraDetail : public DBC_TypeRow<DBC_Type_AuraDetail> {
  DBC_TABLE(DBC_Type_AuraDetail)
};
