#pragma once
// Rows of the enumeration table "Type_ProvideRoute"; its ids are the values of Type_ProvideRoute.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ProvideRoute.h"

#define DBC_Type_ProvideRoute_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_ProvideRoute : public DBC_TypeRow<DBC_Type_ProvideRoute> {
  DBC_TABLE(DBC_Type_ProvideRoute)
};
