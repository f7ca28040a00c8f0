// The job, guild, military rank and membership enumeration tables.

#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/enumtables/DBC_Type_GuildKavra.h"
#include "masterdata/enumtables/DBC_Type_GuildMark.h"
#include "masterdata/enumtables/DBC_Type_GuildPosition.h"
#include "masterdata/enumtables/DBC_Type_MilitaryRank.h"
#include "masterdata/enumtables/DBC_Type_MembershipBenefit.h"
#include "masterdata/enumtables/DBC_Type_MembershipGrade.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Job)
DBC_DEFINE_TABLE(DBC_Type_GuildKavra)
DBC_DEFINE_TABLE(DBC_Type_GuildMark)
DBC_DEFINE_TABLE(DBC_Type_GuildPosition)
DBC_DEFINE_TABLE(DBC_Type_MilitaryRank)
DBC_DEFINE_TABLE(DBC_Type_MembershipBenefit)
DBC_DEFINE_TABLE(DBC_Type_MembershipGrade)

int32_t DBC_Type_GuildMark::GetChangePrice(Type_GuildMark mark) {
  const DBC_Type_GuildMark* row = GetById(mark);
  return row ? row->ChangePrice : -1;
}
