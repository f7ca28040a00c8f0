#pragma once
// Rows of the table "Guild_Skill_Info": the guild's skill lines. The rows whose
// GroupID is above 0, in table order, belong to the skills the server lists for a
// guild, position by position.

#include "masterdata/store/DBC_Base.h"

#define DBC_Guild_Skill_Info_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(std::string, GuildSkillDevName)           \
  COL(int32_t, GroupID)                         \
  COL(std::string, IconName)

class DBC_Guild_Skill_Info : public DBC_Row<DBC_Guild_Skill_Info> {
  DBC_TABLE(DBC_Guild_Skill_Info)
};
