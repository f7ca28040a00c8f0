#pragma once
// Synthesis results: table "Card_Synthesis_Pool". The server draws the result;
// the client only loads the table.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_Synthesis_Pool_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, Job)                                \
  COL(int32_t, CardRare)                           \
  COL(int32_t, CardIllust)                         \
  COL(int32_t, ResultCardID)                       \
  COL(int32_t, ResultChance)

class DBC_Card_Synthesis_Pool : public DBC_Row<DBC_Card_Synthesis_Pool> {
  DBC_TABLE(DBC_Card_Synthesis_Pool)
};
