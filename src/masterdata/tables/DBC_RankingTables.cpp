// The ranking reward tables.

#include "masterdata/tables/DBC_Reward_RankingArena.h"
#include "masterdata/tables/DBC_Reward_RankingScrimmage.h"
#include "masterdata/tables/DBC_Reward_RankingFame.h"
#include "masterdata/tables/DBC_Reward_RankingPowerPoint.h"
#include "masterdata/tables/DBC_Reward_RankingRaid.h"
#include "masterdata/tables/DBC_Reward_RankingTrain.h"
#include "masterdata/tables/DBC_Reward_RankingGuild.h"
#include "masterdata/store/DBC_TableImpl.h"

// Defines the seven ranking reward tables, from arena to guild, and adds no queries. Each ranking
// is a row class of its own, so another one needs its header, its include and a line here.
DBC_DEFINE_TABLE(DBC_Reward_RankingArena)
DBC_DEFINE_TABLE(DBC_Reward_RankingScrimmage)
DBC_DEFINE_TABLE(DBC_Reward_RankingFame)
DBC_DEFINE_TABLE(DBC_Reward_RankingPowerPoint)
DBC_DEFINE_TABLE(DBC_Reward_RankingRaid)
DBC_DEFINE_TABLE(DBC_Reward_RankingTrain)
DBC_DEFINE_TABLE(DBC_Reward_RankingGuild)
