#pragma once
// Rows of the table "Reward_Stage": the grades of the stage-reward groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_Stage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  DBC_GRADE_COLUMNS_(COL, LANG)

class DBC_Reward_Stage : public DBC_Row<DBC_Reward_Stage> {
  DBC_TABLE(DBC_Reward_Stage)
};
