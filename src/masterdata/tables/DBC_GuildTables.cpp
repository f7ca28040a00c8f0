// The guild, military-rank and membership tables.

#include "masterdata/tables/DBC_Guild_AttendanceReward.h"
#include "masterdata/tables/DBC_Guild_EXP.h"
#include "masterdata/tables/DBC_Guild_Skill.h"
#include "masterdata/tables/DBC_Guild_Skill_Info.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "masterdata/tables/DBC_Membership_Mileage.h"
#include "masterdata/store/DBC_TableImpl.h"

// Expands DBC_DEFINE_TABLE for six row classes and adds no lookups. DBC_Guild_EXP therefore has no
// search by level: readers must match its Level column, not pass a level as the ID.
DBC_DEFINE_TABLE(DBC_Guild_AttendanceReward)
DBC_DEFINE_TABLE(DBC_Guild_EXP)
DBC_DEFINE_TABLE(DBC_Guild_Skill)
DBC_DEFINE_TABLE(DBC_Guild_Skill_Info)
DBC_DEFINE_TABLE(DBC_MilitaryRank)
DBC_DEFINE_TABLE(DBC_Membership_Mileage)
