#pragma once
// Item kinds: table "Item", one row per item the game knows (equipment, avatar
// pieces, holy stones, card packs, boxes, consumables, materials, currencies).
// A client item keeps the row of its table id; its reinforcement row
// (DBC_Item_Reinforcement) adds to the stats.

#include <cstdint>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_ItemOption.h"

class DBC_Item_Reinforcement;

// Attack, defence, accuracy and evasion, in the order both this table and
// "Item_Reinforcement" store them.
#define DBC_ITEM_BASE_STAT_COLUMNS_(COL, LANG) \
  COL(int32_t, PhysicAp)                       \
  COL(int32_t, MagicAp)                        \
  COL(int32_t, SoulAp)                         \
  COL(int32_t, PhysicDp)                       \
  COL(int32_t, MagicDp)                        \
  COL(int32_t, SoulDp)                         \
  COL(float, PhysicAccuracy)                   \
  COL(float, MagicAccuracy)                    \
  COL(float, PhysicAvo)                        \
  COL(float, MagicAvo)

#define DBC_Item_COLUMNS(COL, LANG)         \
  COL(int32_t, ID)                          \
  COL(std::string, ItemDevName)             \
  LANG(ItemName)                            \
  COL(int32_t, Job)                         \
  COL(int32_t, Category)                    \
  COL(int32_t, ItemType)                    \
  COL(int32_t, Rare)                        \
  COL(int32_t, SlotType)                    \
  COL(int32_t, RequireLevel)                \
  COL(int32_t, Level)                       \
  COL(int32_t, SetID)                       \
  DBC_ITEM_BASE_STAT_COLUMNS_(COL, LANG)   \
  COL(float, PhysicCritical)                \
  COL(float, MagicCritical)                 \
  COL(float, PhysicCriticalDamage)          \
  COL(float, MagicCriticalDamage)           \
  COL(int32_t, BlockChance)                 \
  COL(int32_t, OpenRunSpeed)                \
  COL(int32_t, DotAp)                       \
  COL(int32_t, DotDp)                       \
  COL(float, PercentHeal)                   \
  COL(int32_t, Healtime)                    \
  COL(int32_t, Cooltime)                    \
  COL(int32_t, BuyGold)                     \
  COL(int32_t, SellGold)                    \
  COL(int32_t, HoldTime)                    \
  COL(int32_t, FirstOption)                 \
  COL(int32_t, FirstOptionValue01)          \
  COL(float, FirstOptionValue02)            \
  COL(int32_t, SecondOption)                \
  COL(int32_t, SecondOptionValue01)         \
  COL(float, SecondOptionValue02)           \
  COL(int32_t, ThirdOption)                 \
  COL(int32_t, ThirdOptionValue01)          \
  COL(float, ThirdOptionValue02)            \
  COL(int32_t, MaterialEXP)                 \
  COL(bool, Stackable)                      \
  COL(std::string, Icon)                    \
  COL(bool, CardImageUse)                   \
  COL(std::string, PrefabRight)             \
  COL(std::string, PrefabLeft)              \
  COL(int32_t, ShortCut)                    \
  COL(int32_t, ConnectingStage)             \
  COL(bool, Useable)                        \
  COL(int32_t, HolystoneGroupID)            \
  COL(int32_t, RewardGroup)                 \
  COL(int32_t, ItemCount)                   \
  COL(int32_t, ConsumeType)                 \
  COL(int32_t, ConsumeCount)                \
  COL(std::string, CharIconCircle)          \
  COL(std::string, CharIconSquare)          \
  LANG(Script)                              \
  COL(int32_t, SpellID)                     \
  COL(std::string, F63)                     \
  COL(std::string, F64)

// An option of an item or a set bonus: its kind, an integer and a float value.
struct DBC_ItemOption {
  Type_ItemOption Kind = Type_ItemOption::None;
  int32_t Value01 = 0;
  float Value02 = 0;
};

// One listed stat: the ability that titles it and its value.
struct DBC_ItemStat {
  Type_Ability Ability = Type_Ability::None;
  double Value = 0;
};

class DBC_Item : public DBC_Row<DBC_Item> {
  DBC_TABLE(DBC_Item)

  // The item of a holy-stone group: the first row in table order whose
  // `HolystoneGroupID` is the group, or none.
  static const DBC_Item* OfHolyStoneGroup(int32_t holyStoneGroupId);
  // Item slots show no grade label for the currencies (Item_ConstId 1 to 6)
  // and the military points.
  static bool ShowsGradeLabel(int32_t itemId);

  // Attack total PhysicAp + MagicAp + 2 × SoulAp, defence total PhysicDp +
  // MagicDp + 2 × SoulDp, each plus the same sum of the reinforcement row.
  int64_t AttackTotal(const DBC_Item_Reinforcement* reinforcement) const;
  int64_t DefenceTotal(const DBC_Item_Reinforcement* reinforcement) const;
  // The item's stats with those of its reinforcement row added, in listing
  // order; a stat of 0 is not listed.
  std::vector<DBC_ItemStat> Stats(const DBC_Item_Reinforcement* reinforcement) const;
  // The first, second and third option; a kind of 0 is skipped.
  std::vector<DBC_ItemOption> Options() const;
  // Gold paid for `count` units.
  int64_t SalePrice(int64_t count) const { return static_cast<int64_t>(SellGold) * count; }
  // How many of a stack of `stackCount` boxes open at once: for items other
  // than card packs, consumables and buffs the largest n, at most the stack,
  // with n × ItemCount ≤ 10 (0 when one box alone yields more).
  int32_t MaxOpenAtOnce(int32_t stackCount) const;
  // The avatar model at an attachment position: `PrefabLeft` for the left
  // weapon, `PrefabRight` for the right weapon, the body and the booster.
  const std::string& AvatarModel(Type_AvatarEquipPosition position) const;
};
