// The arena and match enumeration tables.

#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/enumtables/DBC_Type_LeagueCategory.h"
#include "masterdata/enumtables/DBC_Type_MatchMode.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_League)
DBC_DEFINE_TABLE(DBC_Type_LeagueCategory)
DBC_DEFINE_TABLE(DBC_Type_MatchMode)
