#pragma once
// Rows of the enumeration table "Type_RankingRewardGroup"; its ids are the values of Type_RankingRewardGroup.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_RankingRewardGroup.h"

#define DBC_Type_RankingRewardGroup_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                     \
  COL(std::string, DevName)                            \
  LANG(Name)                                           \
  COL(std::string, Name_Ref)                           \
  COL(std::string, Color)

class DBC_Type_RankingRewardGroup : public DBC_TypeRow<DBC_Type_RankingRewardGroup> {
  DBC_TABLE(DBC_Type_RankingRewardGroup)
};
