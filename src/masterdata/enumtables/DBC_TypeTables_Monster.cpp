// The monster and NPC enumeration tables.

#include "masterdata/enumtables/DBC_Type_Monster.h"
#include "masterdata/enumtables/DBC_Type_MonsterAI.h"
#include "masterdata/enumtables/DBC_Type_Monstersize.h"
#include "masterdata/enumtables/DBC_Type_NPC.h"
#include "masterdata/enumtables/DBC_Type_NpcState.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Monster)
DBC_DEFINE_TABLE(DBC_Type_MonsterAI)
DBC_DEFINE_TABLE(DBC_Type_Monstersize)
DBC_DEFINE_TABLE(DBC_Type_NPC)
DBC_DEFINE_TABLE(DBC_Type_NpcState)
