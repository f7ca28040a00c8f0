// Name tables of the goods, price and shop enumerations.

#include "masterdata/types/Type_Goods.h"
#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_Consume.h"
#include "masterdata/types/Type_ShopTab.h"

// The 16 rows follow the values 0 to 15 of Type_Goods without a gap, so row 4 is
// ItemLottery_TimeFree, whose value is 4. Keep that order when a kind is added, and put its row in
// front of Max.
std::span<const EnumNameEntry> EnumNameEntries(Type_Goods) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Goods, None),
      G_ENUM_ENTRY(Type_Goods, Normal),
      G_ENUM_ENTRY(Type_Goods, Inapp),
      G_ENUM_ENTRY(Type_Goods, CardLottery),
      G_ENUM_ENTRY(Type_Goods, ItemLottery_TimeFree),
      G_ENUM_ENTRY(Type_Goods, LevelGift),
      G_ENUM_ENTRY(Type_Goods, DailyGift),
      G_ENUM_ENTRY(Type_Goods, OrderValueInapp),
      G_ENUM_ENTRY(Type_Goods, CardFixLottery),
      G_ENUM_ENTRY(Type_Goods, Money),
      G_ENUM_ENTRY(Type_Goods, ItemLottery),
      G_ENUM_ENTRY(Type_Goods, ItemFixLottery),
      G_ENUM_ENTRY(Type_Goods, CardLottery_TimeFree),
      G_ENUM_ENTRY(Type_Goods, ItemLottery_CoolTime),
      G_ENUM_ENTRY(Type_Goods, CardLottery_CoolTime),
      G_ENUM_ENTRY(Type_Goods, Max),
  };
  return kEntries;
}

// The rows are written by hand, so a new price kind has no name in this table until it gets a row
// here.
std::span<const EnumNameEntry> EnumNameEntries(Type_Price) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Price, None),
      G_ENUM_ENTRY(Type_Price, Gold),
      G_ENUM_ENTRY(Type_Price, Crystal),
      G_ENUM_ENTRY(Type_Price, Won),
      G_ENUM_ENTRY(Type_Price, Dollar),
      G_ENUM_ENTRY(Type_Price, FriendshipMedal),
      G_ENUM_ENTRY(Type_Price, Dena),
      G_ENUM_ENTRY(Type_Price, DarkStone),
      G_ENUM_ENTRY(Type_Price, Free),
      G_ENUM_ENTRY(Type_Price, RelicBoxPiece),
      G_ENUM_ENTRY(Type_Price, Oriharcon),
      G_ENUM_ENTRY(Type_Price, Mileage),
      G_ENUM_ENTRY(Type_Price, Max),
  };
  return kEntries;
}

// Three rows, matching the values 0 to 2 of Type_Consume.
std::span<const EnumNameEntry> EnumNameEntries(Type_Consume) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Consume, None),
      G_ENUM_ENTRY(Type_Consume, Vitalpower),
      G_ENUM_ENTRY(Type_Consume, Max),
  };
  return kEntries;
}

// Crystal, Gold and Dena are also names in Type_Price, but there Gold stands before Crystal and
// here after it. A row position in one table therefore says nothing about the other.
std::span<const EnumNameEntry> EnumNameEntries(Type_ShopTab) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ShopTab, None),
      G_ENUM_ENTRY(Type_ShopTab, Equip),
      G_ENUM_ENTRY(Type_ShopTab, Card),
      G_ENUM_ENTRY(Type_ShopTab, Crystal),
      G_ENUM_ENTRY(Type_ShopTab, Gold),
      G_ENUM_ENTRY(Type_ShopTab, Dena),
      G_ENUM_ENTRY(Type_ShopTab, Expendable),
      G_ENUM_ENTRY(Type_ShopTab, Max),
  };
  return kEntries;
}
