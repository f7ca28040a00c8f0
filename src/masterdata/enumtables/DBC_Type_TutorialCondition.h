#pragma once
// Rows of the enumeration table "Type_TutorialCondition"; its ids are the values of Type_TutorialCondition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_TutorialCondition.h"

#define DBC_Type_TutorialCondition_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                    \
  COL(std::string, DevName)                           \
  LANG(Name)                                          \
  COL(std::string, Name_Ref)                          \
  COL(std::string, Color)

class DBC_Type_TutorialCondition : public DBC_TypeRow<DBC_Type_TutorialCondition> {
  DBC_TABLE(DBC_Type_TutorialCondition)
};
