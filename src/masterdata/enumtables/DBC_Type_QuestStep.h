#pragma once
// Rows of the enumeration table "Type_QuestStep"; its ids are the values of Type_QuestStep.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_QuestStep.h"

#define DBC_Type_QuestStep_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_QuestStep : public DBC_TypeRow<DBC_Type_QuestStep> {
  DBC_TABLE(DBC_Type_QuestStep)
};
