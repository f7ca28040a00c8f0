#pragma once
// Rows of the table "Reward_CardPack": the grades of the card-pack groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_CardPack_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(std::string, CardPackDevName)            \
  DBC_GRADE_COLUMNS_(COL, LANG)

class DBC_Reward_CardPack : public DBC_Row<DBC_Reward_CardPack> {
  DBC_TABLE(DBC_Reward_CardPack)
};
