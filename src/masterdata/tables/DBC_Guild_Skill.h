#pragma once
// Rows of the table "Guild_Skill": one per level of each guild skill; ID is the
// skill level's id as the server names a guild's skills. NextSpell is the ID of
// the next level's row of the same skill (a guild-skill id despite its name), 0
// at the last level.

#include "masterdata/store/DBC_Base.h"

#define DBC_Guild_Skill_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(std::string, GuildSkillDevName)      \
  LANG(GuildSkillName)                     \
  COL(int32_t, GroupID)                    \
  COL(int32_t, Level)                      \
  COL(int32_t, RequireGuildLevel)          \
  COL(int32_t, RequireGuildPoint)          \
  LANG(Script)                             \
  COL(int32_t, Spell)                      \
  COL(int32_t, NextSpell)

class DBC_Guild_Skill : public DBC_Row<DBC_Guild_Skill> {
  DBC_TABLE(DBC_Guild_Skill)
};
