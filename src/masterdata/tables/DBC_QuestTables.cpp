// The quest tables.

#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/tables/DBC_Quest_EpicScript.h"
#include "masterdata/store/DBC_TableImpl.h"

// Defines the quest table and its dialogue table, without any queries.
DBC_DEFINE_TABLE(DBC_Quest)
DBC_DEFINE_TABLE(DBC_Quest_EpicScript)
