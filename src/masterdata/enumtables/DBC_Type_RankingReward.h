#pragma once
// Rows of the enumeration table "Type_RankingReward"; its ids are the values of Type_RankingReward.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_RankingReward.h"

#define DBC_Type_RankingReward_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_RankingReward : public DBC_TypeRow<DBC_Type_RankingReward> {
  DBC_TABLE(DBC_Type_RankingReward)
};
