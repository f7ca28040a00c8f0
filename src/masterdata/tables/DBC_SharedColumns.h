#pragma once
// Column runs that several content tables share, in their order.

#include "masterdata/store/DBC_Base.h"

// The reward item (an item id) and its count per job: Warrior, Magician,
// Assassin.
#define DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG) \
  COL(int32_t, RewardItem_Warrior)              \
  COL(int32_t, ItemCount_Warrior)               \
  COL(int32_t, RewardItem_Magician)             \
  COL(int32_t, ItemCount_Magician)              \
  COL(int32_t, RewardItem_Assassin)             \
  COL(int32_t, ItemCount_Assassin)

// The columns of a ranking reward row without league.
#define DBC_RANKING_REWARD_COLUMNS_(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(int32_t, RewardGroup)                    \
  COL(int32_t, RankingRewardType)              \
  COL(int32_t, RankingOrder)                   \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)

// The columns of an attendance reward day.
#define DBC_ATTENDANCE_REWARD_COLUMNS_(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, AttendanceType)                    \
  COL(int32_t, OrderValue)                        \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)         \
  COL(std::string, Reward_Icon)                   \
  LANG(Script)

// A grade of a random reward group with its chance values.
#define DBC_GRADE_COLUMNS_(COL, LANG) \
  COL(int32_t, RewardGroup)           \
  COL(int32_t, RewardGrade)           \
  COL(int32_t, Chance)                \
  COL(int32_t, Variable)              \
  COL(int32_t, FirstThreeChance)

// The time of an animation signal: the clip's full name, the milliseconds from
// its start and the Type_SignalEvent.
#define DBC_SIGNAL_COLUMNS_(COL, LANG) \
  COL(int32_t, ID)                     \
  COL(std::string, Name)               \
  COL(std::string, AnimationName)      \
  COL(int32_t, AniLength)              \
  COL(int32_t, SignalType)

// The columns that goods and in-app products share, ID to MileageAble.
#define DBC_STORE_PRODUCT_COLUMNS_(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, OS)                            \
  COL(int32_t, StoreTab)                      \
  COL(int32_t, TabOrderValue)                 \
  COL(std::string, CashProductID)             \
  COL(bool, HitList)                          \
  COL(std::string, ProductDevName)            \
  LANG(ProductName)                           \
  COL(int32_t, GoodsType)                     \
  COL(int32_t, ProvideRoute)                  \
  COL(int32_t, ItemID01_Warrior)              \
  COL(int32_t, ItemCount01_Warrior)           \
  COL(int32_t, ItemID02_Warrior)              \
  COL(int32_t, ItemCount02_Warrior)           \
  COL(int32_t, ItemID03_Warrior)              \
  COL(int32_t, ItemCount03_Warrior)           \
  COL(int32_t, ItemID04_Warrior)              \
  COL(int32_t, ItemCount04_Warrior)           \
  COL(int32_t, ItemID05_Warrior)              \
  COL(int32_t, ItemCount05_Warrior)           \
  COL(int32_t, ItemID01_Magician)             \
  COL(int32_t, ItemCount01_Magician)          \
  COL(int32_t, ItemID02_Magician)             \
  COL(int32_t, ItemCount02_Magician)          \
  COL(int32_t, ItemID03_Magician)             \
  COL(int32_t, ItemCount03_Magician)          \
  COL(int32_t, ItemID04_Magician)             \
  COL(int32_t, ItemCount04_Magician)          \
  COL(int32_t, ItemID05_Magician)             \
  COL(int32_t, ItemCount05_Magician)          \
  COL(int32_t, ItemID01_Assassin)             \
  COL(int32_t, ItemCount01_Assassin)          \
  COL(int32_t, ItemID02_Assassin)             \
  COL(int32_t, ItemCount02_Assassin)          \
  COL(int32_t, ItemID03_Assassin)             \
  COL(int32_t, ItemCount03_Assassin)          \
  COL(int32_t, ItemID04_Assassin)             \
  COL(int32_t, ItemCount04_Assassin)          \
  COL(int32_t, ItemID05_Assassin)             \
  COL(int32_t, ItemCount05_Assassin)          \
  COL(int32_t, PriceType)                     \
  COL(int32_t, PriceCount)                    \
  LANG(SpecialScript)                         \
  LANG(NoticeScript)                          \
  COL(bool, NewMark)                          \
  COL(bool, HotMark)                          \
  COL(bool, SaleMark)                         \
  COL(int32_t, AccountLimit)                  \
  COL(int32_t, MonthlyLimit)                  \
  COL(int32_t, CharLimit)                     \
  COL(int32_t, LevelLimit)                    \
  COL(int32_t, FreePurchaseCooldown)          \
  COL(int32_t, DailyFreePurchaseCount)        \
  LANG(DetailScript)                          \
  COL(std::string, IconName)                  \
  COL(std::string, IconFrame)                 \
  COL(int32_t, MileageAble)

// Attack, defence, accuracy, evasion, critical, resistance, amplification and
// damage-over-time values of a combat unit.
#define DBC_COMBAT_STAT_COLUMNS_(COL, LANG) \
  COL(float, PhysicAp) \
  COL(float, MagicAp) \
  COL(float, SoulAp) \
  COL(float, PhysicDp) \
  COL(float, MagicDp) \
  COL(float, SoulDp) \
  COL(float, PhysicAccuracy) \
  COL(float, MagicAccuracy) \
  COL(float, PhysicAvo) \
  COL(float, MagicAvo) \
  COL(float, PhysicCritical) \
  COL(float, MagicCritical) \
  COL(float, PhysicCriticalDamage) \
  COL(float, MagicCriticalDamage) \
  COL(float, ResistAbnormal) \
  COL(float, ResistFire) \
  COL(float, ResistWater) \
  COL(float, ResistWood) \
  COL(float, ResistHoly) \
  COL(float, ResistDark) \
  COL(float, AmplifyFire) \
  COL(float, AmplifyWater) \
  COL(float, AmplifyWood) \
  COL(float, AmplifyHoly) \
  COL(float, AmplifyDark) \
  COL(int32_t, DotAp) \
  COL(int32_t, DotDp)
