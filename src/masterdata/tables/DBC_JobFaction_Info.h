#pragma once
// Rows of the table "JobFaction_Info": the card factions that character
// creation presents for each class (Job, a Type_Job value), ordered by
// FactionOrder; Faction is a Type_CardFaction value.

#include "masterdata/store/DBC_Base.h"

#define DBC_JobFaction_Info_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(int32_t, Job)                            \
  COL(int32_t, FactionOrder)                   \
  COL(int32_t, Faction)                        \
  COL(std::string, FactionIcon)                \
  LANG(FactionScript)                          \
  LANG(Effect)

class DBC_JobFaction_Info : public DBC_Row<DBC_JobFaction_Info> {
  DBC_TABLE(DBC_JobFaction_Info)
};
