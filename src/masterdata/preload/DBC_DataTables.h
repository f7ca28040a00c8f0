#pragma once
// Every data table's row class (every table of the master data that is not an
// enumeration table), in the order the preloader loads them, and the few that
// the start-up loads after the enumeration tables.

#include <span>

#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "masterdata/tables/DBC_Banned_ChatWord.h"
#include "masterdata/tables/DBC_Banned_IDWord.h"
#include "masterdata/tables/DBC_Event_Script.h"
#include "masterdata/tables/DBC_Guild_AttendanceReward.h"
#include "masterdata/tables/DBC_Guild_EXP.h"
#include "masterdata/tables/DBC_Guild_Skill.h"
#include "masterdata/tables/DBC_Guild_Skill_Info.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/tables/DBC_JobFaction_Info.h"
#include "masterdata/tables/DBC_Loading.h"
#include "masterdata/tables/DBC_Loading_Card.h"
#include "masterdata/tables/DBC_Loading_Resources.h"
#include "masterdata/tables/DBC_Membership_Mileage.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "masterdata/tables/DBC_Mission_Event.h"
#include "masterdata/tables/DBC_Mission_General.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/tables/DBC_Quest_EpicScript.h"
#include "masterdata/tables/DBC_RewardStage_Item.h"
#include "masterdata/tables/DBC_Reward_Area.h"
#include "masterdata/tables/DBC_Reward_ArenaEntry.h"
#include "masterdata/tables/DBC_Reward_Attendance.h"
#include "masterdata/tables/DBC_Reward_AttendanceEvent.h"
#include "masterdata/tables/DBC_Reward_CardPack.h"
#include "masterdata/tables/DBC_Reward_CardPackItem.h"
#include "masterdata/tables/DBC_Reward_ItemBox.h"
#include "masterdata/tables/DBC_Reward_LotteryBox.h"
#include "masterdata/tables/DBC_Reward_LotteryBoxItem.h"
#include "masterdata/tables/DBC_Reward_PlayerLevel.h"
#include "masterdata/tables/DBC_Reward_RankingArena.h"
#include "masterdata/tables/DBC_Reward_RankingFame.h"
#include "masterdata/tables/DBC_Reward_RankingGuild.h"
#include "masterdata/tables/DBC_Reward_RankingPowerPoint.h"
#include "masterdata/tables/DBC_Reward_RankingRaid.h"
#include "masterdata/tables/DBC_Reward_RankingScrimmage.h"
#include "masterdata/tables/DBC_Reward_RankingTrain.h"
#include "masterdata/tables/DBC_Reward_Relic.h"
#include "masterdata/tables/DBC_Reward_RelicItem.h"
#include "masterdata/tables/DBC_Reward_Stage.h"
#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "masterdata/tables/DBC_Reward_StageVenture.h"
#include "masterdata/tables/DBC_Reward_TrainStar.h"
#include "masterdata/tables/DBC_School_Info.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_SpellSignalEvent.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/tables/DBC_Spell_Combo.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "masterdata/tables/DBC_Store_DailyGift.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/tables/DBC_Store_Inapp.h"
#include "masterdata/tables/DBC_Store_LevelGift.h"
#include "masterdata/tables/DBC_Store_Notice.h"
#include "masterdata/tables/DBC_System_ArenaCharacter_Pool.h"
#include "masterdata/tables/DBC_System_ChatMessage.h"
#include "masterdata/tables/DBC_System_ErrorMessage.h"
#include "masterdata/tables/DBC_System_GmCharacter.h"
#include "masterdata/tables/DBC_System_GmCharacter_Deck.h"
#include "masterdata/tables/DBC_System_HotTime.h"
#include "masterdata/tables/DBC_System_HotTimeBuffPool.h"
#include "masterdata/tables/DBC_System_MailForm.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "masterdata/tables/DBC_TutorialSignal.h"

// X(Name) for every data table, in load order; DBC_##Name is its row class and
// Name its table.
#define DBC_DATA_TABLES(X)      \
  X(Banned_ChatWord)            \
  X(Banned_IDWord)              \
  X(Event_Script)               \
  X(Guild_AttendanceReward)     \
  X(Guild_EXP)                  \
  X(Guild_Skill)                \
  X(Guild_Skill_Info)           \
  X(Item_HolyStone)             \
  X(JobFaction_Info)            \
  X(Lang_ContentString_Eng)     \
  X(Lang_ContentString_Kor)     \
  X(Lang_UIString_Eng)          \
  X(Lang_UIString_Kor)          \
  X(Loading)                    \
  X(Loading_Card)               \
  X(Loading_Resources)          \
  X(Membership_Mileage)         \
  X(MilitaryRank)               \
  X(Mission_Event)              \
  X(Mission_General)            \
  X(Mission_MonthlySequential)  \
  X(Mission_Period)             \
  X(Mission_Sequential)         \
  X(Quest)                      \
  X(Quest_EpicScript)           \
  X(Reward_Area)                \
  X(Reward_ArenaEntry)          \
  X(Reward_Attendance)          \
  X(Reward_AttendanceEvent)     \
  X(Reward_CardPack)            \
  X(Reward_CardPackItem)        \
  X(Reward_ItemBox)             \
  X(Reward_LotteryBox)          \
  X(Reward_LotteryBoxItem)      \
  X(Reward_PlayerLevel)         \
  X(Reward_RankingArena)        \
  X(Reward_RankingFame)         \
  X(Reward_RankingGuild)        \
  X(Reward_RankingPowerPoint)   \
  X(Reward_RankingRaid)         \
  X(Reward_RankingScrimmage)    \
  X(Reward_RankingTrain)        \
  X(Reward_Relic)               \
  X(Reward_RelicItem)           \
  X(Reward_Stage)               \
  X(Reward_StageStar)           \
  X(Reward_StageVenture)        \
  X(Reward_TrainStar)           \
  X(RewardStage_Item)           \
  X(School_Info)                \
  X(Spell)                      \
  X(Spell_Aura)                 \
  X(Spell_Combo)                \
  X(Spell_Minion)               \
  X(SpellSignalEvent)           \
  X(Store_DailyGift)            \
  X(Store_Goods)                \
  X(Store_Inapp)                \
  X(Store_LevelGift)            \
  X(Store_Notice)               \
  X(System_ArenaCharacter_Pool) \
  X(System_ChatMessage)         \
  X(System_ErrorMessage)        \
  X(System_GmCharacter)         \
  X(System_GmCharacter_Deck)    \
  X(System_HotTime)             \
  X(System_HotTimeBuffPool)     \
  X(System_MailForm)            \
  X(Tutorial)                   \
  X(TutorialScript)             \
  X(TutorialSignal)

// The data tables, in load order.
std::span<const DBC_TableInfo> DBC_AllDataTables();
// The data tables the start-up loads after the enumeration tables, in order.
std::span<const DBC_TableInfo> DBC_StartUpDataTables();
