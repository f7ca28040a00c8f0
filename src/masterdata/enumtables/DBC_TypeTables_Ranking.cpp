// The ranking enumeration tables.

#include "masterdata/enumtables/DBC_Type_Ranking.h"
#include "masterdata/enumtables/DBC_Type_RankingOrder.h"
#include "masterdata/enumtables/DBC_Type_RankingReward.h"
#include "masterdata/enumtables/DBC_Type_RankingRewardGroup.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Ranking)
DBC_DEFINE_TABLE(DBC_Type_RankingOrder)
DBC_DEFINE_TABLE(DBC_Type_RankingReward)
DBC_DEFINE_TABLE(DBC_Type_RankingRewardGroup)
