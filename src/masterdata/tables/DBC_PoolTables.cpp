// The random reward pool tables.

#include "masterdata/tables/DBC_Reward_LotteryBox.h"
#include "masterdata/tables/DBC_Reward_LotteryBoxItem.h"
#include "masterdata/tables/DBC_Reward_CardPack.h"
#include "masterdata/tables/DBC_Reward_CardPackItem.h"
#include "masterdata/tables/DBC_Reward_ItemBox.h"
#include "masterdata/tables/DBC_Reward_Relic.h"
#include "masterdata/tables/DBC_Reward_RelicItem.h"
#include "masterdata/tables/DBC_Reward_Stage.h"
#include "masterdata/tables/DBC_RewardStage_Item.h"
#include "masterdata/store/DBC_TableImpl.h"

// Holds the definitions of nine reward pool tables, covering lottery boxes, card packs, item
// boxes, relics and stages, and adds no queries. Each line names a class from a header included
// above, so a further table needs both the include and the line.
DBC_DEFINE_TABLE(DBC_Reward_LotteryBox)
DBC_DEFINE_TABLE(DBC_Reward_LotteryBoxItem)
DBC_DEFINE_TABLE(DBC_Reward_CardPack)
DBC_DEFINE_TABLE(DBC_Reward_CardPackItem)
DBC_DEFINE_TABLE(DBC_Reward_ItemBox)
DBC_DEFINE_TABLE(DBC_Reward_Relic)
DBC_DEFINE_TABLE(DBC_Reward_RelicItem)
DBC_DEFINE_TABLE(DBC_Reward_Stage)
DBC_DEFINE_TABLE(DBC_RewardStage_Item)
