#pragma once
// Rows of the table "MilitaryRank": the rank ladder, in ascending RankOrder from
// 1 with ID equal to RankOrder. A player's military grade counts the steps done:
// the current rank has RankOrder grade + 1. MilitaryRankName is the
// Type_MilitaryRank value whose name is the rank's title.

#include "masterdata/store/DBC_Base.h"

#define DBC_MilitaryRank_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(int32_t, MilitaryRankName)            \
  COL(int32_t, RankOrder)                   \
  COL(int32_t, MaxGrade)                    \
  COL(int32_t, RequirePoint)                \
  COL(int32_t, SpellID)                     \
  LANG(Script)                              \
  COL(std::string, Icon)

class DBC_MilitaryRank : public DBC_Row<DBC_MilitaryRank> {
  DBC_TABLE(DBC_MilitaryRank)
};
