/*
 * Derives what item windows show from an item row: attack and defence totals, the stat and option
 * lists, the number of boxes to open and the avatar model. The totals and the stat list take an
 * optional reinforcement row, and null means the item's own values alone. The caller looks that
 * row up, since nothing here checks that it belongs to the item. Apart from the table definition,
 * the code only reads rows and keeps no state.
 */
#include "masterdata/tables/DBC_Item.h"

#include <algorithm>

#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/tables/Item_ConstId.h"

DBC_DEFINE_TABLE(DBC_Item)

const DBC_Item* DBC_Item::OfHolyStoneGroup(int32_t holyStoneGroupId) {
  return First([&](const DBC_Item& r) { return r.HolystoneGroupID == holyStoneGroupId; });
}

// The currency test is a range check, so it relies on the ids from Gold to Mileage being
// contiguous; the military points lie outside that range and need their own test.
bool DBC_Item::ShowsGradeLabel(int32_t itemId) {
  const bool currency = itemId >= Item_ConstId::Gold && itemId <= Item_ConstId::Mileage;
  return !currency && itemId != Item_ConstId::MilitaryPoint;
}

// The first operand is widened before adding, so the whole sum runs in 64 bits. With PhysicAp 100,
// MagicAp 50 and SoulAp 10 the total is 170; a reinforcement row of 5, 5 and 1 adds 12 and gives
// 182.
int64_t DBC_Item::AttackTotal(const DBC_Item_Reinforcement* r) const {
  int64_t total = int64_t{PhysicAp} + MagicAp + 2 * int64_t{SoulAp};
  if (r) total += int64_t{r->PhysicAp} + r->MagicAp + 2 * int64_t{r->SoulAp};
  return total;
}

int64_t DBC_Item::DefenceTotal(const DBC_Item_Reinforcement* r) const {
  int64_t total = int64_t{PhysicDp} + MagicDp + 2 * int64_t{SoulDp};
  if (r) total += int64_t{r->PhysicDp} + r->MagicDp + 2 * int64_t{r->SoulDp};
  return total;
}

std::vector<DBC_ItemStat> DBC_Item::Stats(const DBC_Item_Reinforcement* r) const {
  // The reinforcement row's critical rates add to the critical stats; it has
  // no run speed and no damage-over-time stats.
  const DBC_Item_Reinforcement none{};
  // An empty row takes the place of a missing one, so the sums below need no null test; it must
  // outlive the reference bound to it.
  const DBC_Item_Reinforcement& add = r ? *r : none;
  const DBC_ItemStat all[] = {
      {Type_Ability::PhysicAp, static_cast<double>(PhysicAp) + add.PhysicAp},
      {Type_Ability::MagicAp, static_cast<double>(MagicAp) + add.MagicAp},
      {Type_Ability::SoulAp, static_cast<double>(SoulAp) + add.SoulAp},
      {Type_Ability::PhysicDp, static_cast<double>(PhysicDp) + add.PhysicDp},
      {Type_Ability::MagicDp, static_cast<double>(MagicDp) + add.MagicDp},
      {Type_Ability::SoulDp, static_cast<double>(SoulDp) + add.SoulDp},
      {Type_Ability::PhysicAccuracy, static_cast<double>(PhysicAccuracy) + add.PhysicAccuracy},
      {Type_Ability::MagicAccuracy, static_cast<double>(MagicAccuracy) + add.MagicAccuracy},
      {Type_Ability::PhysicAvo, static_cast<double>(PhysicAvo) + add.PhysicAvo},
      {Type_Ability::MagicAvo, static_cast<double>(MagicAvo) + add.MagicAvo},
      {Type_Ability::PhysicCritical, static_cast<double>(PhysicCritical) + add.PhysicCriticalRate},
      {Type_Ability::MagicCritical, static_cast<double>(MagicCritical) + add.MagicCriticalRate},
      {Type_Ability::PhysicCriticalDamage, static_cast<double>(PhysicCriticalDamage) + add.PhysicCriticalDamage},
      {Type_Ability::MagicCriticalDamage, static_cast<double>(MagicCriticalDamage) + add.MagicCriticalDamage},
      {Type_Ability::DotAp, static_cast<double>(DotAp)},
      {Type_Ability::DotDp, static_cast<double>(DotDp)},
      {Type_Ability::OpenRunSpeed, static_cast<double>(OpenRunSpeed)},
  };
  // The zero test applies to the sum, so a stat the item lacks is still listed when reinforcement
  // supplies it.
  std::vector<DBC_ItemStat> out;
  for (const DBC_ItemStat& stat : all)
    if (stat.Value != 0) out.push_back(stat);
  return out;
}

std::vector<DBC_ItemOption> DBC_Item::Options() const {
  const DBC_ItemOption all[] = {
      {static_cast<Type_ItemOption>(FirstOption), FirstOptionValue01, FirstOptionValue02},
      {static_cast<Type_ItemOption>(SecondOption), SecondOptionValue01, SecondOptionValue02},
      {static_cast<Type_ItemOption>(ThirdOption), ThirdOptionValue01, ThirdOptionValue02},
  };
  std::vector<DBC_ItemOption> out;
  for (const DBC_ItemOption& option : all)
    if (option.Kind != Type_ItemOption::None) out.push_back(option);
  return out;
}

int32_t DBC_Item::MaxOpenAtOnce(int32_t stackCount) const {
  const auto type = static_cast<Type_Item>(ItemType);
  if (type == Type_Item::CardPack || type == Type_Item::ConsumeItem || type == Type_Item::BuffItem || ItemCount <= 0)
    return stackCount;
  // The division rounds down: ItemCount 3 gives 3 boxes, or 2 from a stack of 2, and ItemCount 11
  // gives 0. The ItemCount test above also keeps a zero divisor away from here.
  return std::min(stackCount, 10 / ItemCount);
}

const std::string& DBC_Item::AvatarModel(Type_AvatarEquipPosition position) const {
  return position == Type_AvatarEquipPosition::AvatarWeaponLeft ? PrefabLeft : PrefabRight;
}
