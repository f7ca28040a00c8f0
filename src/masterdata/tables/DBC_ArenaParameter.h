/*
 * Declares the row type of the matchmaking parameters from one list of columns.
 */
#pragma once
// Arena matchmaking parameters: table "ArenaParameter". The server matches;
// the client only loads the table.

#include "masterdata/store/DBC_Base.h"

// Each COL entry pairs a C++ type with a column name. LANG goes unused, as no column here is a
// language key. The search bounds form four Min and Max pairs, First to Fourth.
#define DBC_ArenaParameter_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, MatchMode)                     \
  COL(int32_t, StandardScore)                 \
  COL(int32_t, FluctuationRange)              \
  COL(int32_t, VictoriesBonus)                \
  COL(int32_t, SearchRangeVariable)           \
  COL(int32_t, FirstSearchMin)                \
  COL(int32_t, FirstSearchMax)                \
  COL(int32_t, SecondSearchMin)               \
  COL(int32_t, SecondSearchMax)               \
  COL(int32_t, ThirdSearchMin)                \
  COL(int32_t, ThirdSearchMax)                \
  COL(int32_t, FourthSearchMin)               \
  COL(int32_t, FourthSearchMax)

class DBC_ArenaParameter : public DBC_Row<DBC_ArenaParameter> {
  // Needs its DBC_DEFINE_TABLE line, which stands in DBC_ArenaTables.cpp.
  DBC_TABLE(DBC_ArenaParameter)
};
