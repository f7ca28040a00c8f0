#pragma once
// Rows of the enumeration table "Type_ModeStage"; its ids are the values of Type_ModeStage.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ModeStage.h"

#define DBC_Type_ModeStage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_ModeStage : public DBC_TypeRow<DBC_Type_ModeStage> {
  DBC_TABLE(DBC_Type_ModeStage)
};
