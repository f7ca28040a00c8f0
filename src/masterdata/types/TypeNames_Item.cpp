// Name tables of the item and equipment enumerations.

#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_ItemOption.h"
#include "masterdata/types/Type_ItemRare.h"
#include "masterdata/types/Type_ItemStorage.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_Socket.h"

// Makes the item, inventory, option, rarity, equipment and socket enums listable at run time,
// which the enum types do not offer by themselves. The argument serves only to select an overload,
// which then returns a span over its own constant array. Rows keep the order in which they are
// written. The tables are independent: where two of them list the same names, nothing here keeps
// them in step, so a change to one may have to be carried to the other by hand.
std::span<const EnumNameEntry> EnumNameEntries(Type_Item) noexcept {
  // The first 16 rows, None to AvatarBooster, have the same names and order as in Type_EquipSlot;
  // Type_EquipSlot has none of the rows from Card to Goods. This agreement covers row positions
  // only, since the table does not set the enumerators' numeric values.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Item, None),
      G_ENUM_ENTRY(Type_Item, Weapon),
      G_ENUM_ENTRY(Type_Item, Helmet),
      G_ENUM_ENTRY(Type_Item, Shoulder),
      G_ENUM_ENTRY(Type_Item, Armor),
      G_ENUM_ENTRY(Type_Item, Belt),
      G_ENUM_ENTRY(Type_Item, Gauntlet),
      G_ENUM_ENTRY(Type_Item, Boots),
      G_ENUM_ENTRY(Type_Item, Ring),
      G_ENUM_ENTRY(Type_Item, Earmuff),
      G_ENUM_ENTRY(Type_Item, Necklace),
      G_ENUM_ENTRY(Type_Item, Deco),
      G_ENUM_ENTRY(Type_Item, Charm),
      G_ENUM_ENTRY(Type_Item, AvatarWeapon),
      G_ENUM_ENTRY(Type_Item, AvatarBody),
      G_ENUM_ENTRY(Type_Item, AvatarBooster),
      G_ENUM_ENTRY(Type_Item, Card),
      G_ENUM_ENTRY(Type_Item, CardPack),
      G_ENUM_ENTRY(Type_Item, HealingItem),
      G_ENUM_ENTRY(Type_Item, ConsumeItem),
      G_ENUM_ENTRY(Type_Item, BuffItem),
      G_ENUM_ENTRY(Type_Item, Blackrock),
      G_ENUM_ENTRY(Type_Item, Relic),
      G_ENUM_ENTRY(Type_Item, Box),
      G_ENUM_ENTRY(Type_Item, Holystone),
      G_ENUM_ENTRY(Type_Item, RawMaterial),
      G_ENUM_ENTRY(Type_Item, FixedBox),
      G_ENUM_ENTRY(Type_Item, RandomAccBox),
      G_ENUM_ENTRY(Type_Item, RandomWeaBox),
      G_ENUM_ENTRY(Type_Item, RandomAmoBox),
      G_ENUM_ENTRY(Type_Item, RandomAccessoryBox),
      G_ENUM_ENTRY(Type_Item, RandomEquBox),
      G_ENUM_ENTRY(Type_Item, RandomAvaBox),
      G_ENUM_ENTRY(Type_Item, Goods),
      G_ENUM_ENTRY(Type_Item, Max),
  };
  // RandomAccBox and RandomAccessoryBox are separate rows among the 35, at indexes 27 and 30, so
  // neither can stand in for the other in a lookup.
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ItemCategory) noexcept {
  // A coarser list than Type_Item, with 16 rows against 35. Names found in both need not share a
  // position: Relic is at index 9 here and at 22 there. Cardpack differs in case from CardPack in
  // Type_Item, so an exact comparison of the two fails.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ItemCategory, None),
      G_ENUM_ENTRY(Type_ItemCategory, Weapon),
      G_ENUM_ENTRY(Type_ItemCategory, Protection),
      G_ENUM_ENTRY(Type_ItemCategory, Accessory),
      G_ENUM_ENTRY(Type_ItemCategory, Avatar),
      G_ENUM_ENTRY(Type_ItemCategory, HealingItem),
      G_ENUM_ENTRY(Type_ItemCategory, ConsumeItem),
      G_ENUM_ENTRY(Type_ItemCategory, UtilityItem),
      G_ENUM_ENTRY(Type_ItemCategory, Blackrock),
      G_ENUM_ENTRY(Type_ItemCategory, Relic),
      G_ENUM_ENTRY(Type_ItemCategory, Box),
      G_ENUM_ENTRY(Type_ItemCategory, Holystone),
      G_ENUM_ENTRY(Type_ItemCategory, RawMaterial),
      G_ENUM_ENTRY(Type_ItemCategory, Cardpack),
      G_ENUM_ENTRY(Type_ItemCategory, Goods),
      G_ENUM_ENTRY(Type_ItemCategory, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ItemInven) noexcept {
  // Indexes 0 to 4, None to Avatar, run as in Type_ItemCategory. After that the lists part: index
  // 5 is Consumable here but HealingItem there.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ItemInven, None),
      G_ENUM_ENTRY(Type_ItemInven, Weapon),
      G_ENUM_ENTRY(Type_ItemInven, Protection),
      G_ENUM_ENTRY(Type_ItemInven, Accessory),
      G_ENUM_ENTRY(Type_ItemInven, Avatar),
      G_ENUM_ENTRY(Type_ItemInven, Consumable),
      G_ENUM_ENTRY(Type_ItemInven, Max),
  };
  return kEntries;
}

// CCImmunity rows stand in two places, two before ModRegenHp and seven after DecreasesAreaDamage,
// and the ModChance rows are likewise split into three and four. Taking one contiguous range would
// miss some, so select them by name.
std::span<const EnumNameEntry> EnumNameEntries(Type_ItemOption) noexcept {
  // Fire, Water, Tree, Holy and Dark come in the same order for Amplify and Resist, at indexes 5
  // to 9 and 10 to 14. The same element is thus 5 rows apart: AmplifyTreeIncrease is at 7 and
  // ResistTreeIncrease at 12. Inserting a row inside either block breaks that spacing.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ItemOption, None),
      G_ENUM_ENTRY(Type_ItemOption, StatMod),
      G_ENUM_ENTRY(Type_ItemOption, AllStatMod),
      G_ENUM_ENTRY(Type_ItemOption, ModAllAmplify),
      G_ENUM_ENTRY(Type_ItemOption, ModAllResist),
      G_ENUM_ENTRY(Type_ItemOption, AmplifyFireIncrease),
      G_ENUM_ENTRY(Type_ItemOption, AmplifyWaterIncrease),
      G_ENUM_ENTRY(Type_ItemOption, AmplifyTreeIncrease),
      G_ENUM_ENTRY(Type_ItemOption, AmplifyHolyIncrease),
      G_ENUM_ENTRY(Type_ItemOption, AmplifyDarkIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ResistFireIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ResistWaterIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ResistTreeIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ResistHolyIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ResistDarkIncrease),
      G_ENUM_ENTRY(Type_ItemOption, ModPhysicDamage),
      G_ENUM_ENTRY(Type_ItemOption, ModMagicDamage),
      G_ENUM_ENTRY(Type_ItemOption, ModSoulDamage),
      G_ENUM_ENTRY(Type_ItemOption, ModPhysicDamageTakenPercent),
      G_ENUM_ENTRY(Type_ItemOption, ModMagicDamageTakenPercent),
      G_ENUM_ENTRY(Type_ItemOption, ModSoulDamageTakenPercent),
      G_ENUM_ENTRY(Type_ItemOption, ModDamageTakenByMonster),
      G_ENUM_ENTRY(Type_ItemOption, ModIncreaseDamageByMonster),
      G_ENUM_ENTRY(Type_ItemOption, ModIncreaseMoveSpeed),
      G_ENUM_ENTRY(Type_ItemOption, ModIncreaseGoldPercent),
      G_ENUM_ENTRY(Type_ItemOption, ModIncreaseXPPercent),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceBlindOnHit),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceFaintOnHit),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceParalysisOnHit),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityFrozen),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityParalysis),
      G_ENUM_ENTRY(Type_ItemOption, ModRegenHp),
      G_ENUM_ENTRY(Type_ItemOption, RecoverHpOnKilled),
      G_ENUM_ENTRY(Type_ItemOption, IncreasePVPDamage),
      G_ENUM_ENTRY(Type_ItemOption, DecreasesPVPDamage),
      G_ENUM_ENTRY(Type_ItemOption, IncreaseSingleDamage),
      G_ENUM_ENTRY(Type_ItemOption, DecreasesSingleDamage),
      G_ENUM_ENTRY(Type_ItemOption, IncreaseAreaDamage),
      G_ENUM_ENTRY(Type_ItemOption, DecreasesAreaDamage),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityFloat),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunitySilent),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityFetter),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityKnockDown),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityKnockBack),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityPetrifaction),
      G_ENUM_ENTRY(Type_ItemOption, CCImmunityFaint),
      G_ENUM_ENTRY(Type_ItemOption, ModChancePetrifactionOnHit),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceFrozenOnHit),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceFetterOnHit),
      G_ENUM_ENTRY(Type_ItemOption, ModChanceSilentOnHit),
      G_ENUM_ENTRY(Type_ItemOption, Max),
  };
  // Paired names differ in their verb ending: IncreasePVPDamage goes with DecreasesPVPDamage. A
  // name built from a pattern has to keep that s, or it matches none of the 51 rows.
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ItemRare) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ItemRare, None),
      G_ENUM_ENTRY(Type_ItemRare, Normal),
      G_ENUM_ENTRY(Type_ItemRare, Rare),
      G_ENUM_ENTRY(Type_ItemRare, Hero),
      G_ENUM_ENTRY(Type_ItemRare, Legend),
      G_ENUM_ENTRY(Type_ItemRare, Immortal),
      G_ENUM_ENTRY(Type_ItemRare, Myth),
      G_ENUM_ENTRY(Type_ItemRare, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ItemStorage) noexcept {
  // One row, Storage, lies between None and Max, so a caller that skips the first and last rows
  // still gets one element and not an empty range.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ItemStorage, None),
      G_ENUM_ENTRY(Type_ItemStorage, Storage),
      G_ENUM_ENTRY(Type_ItemStorage, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_EquipSlot) noexcept {
  // These are the first 16 names of Type_Item plus Max, 17 in all. Max is at index 16, the place
  // where Type_Item has Card, so a loop bound taken from one table does not suit the other.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_EquipSlot, None),
      G_ENUM_ENTRY(Type_EquipSlot, Weapon),
      G_ENUM_ENTRY(Type_EquipSlot, Helmet),
      G_ENUM_ENTRY(Type_EquipSlot, Shoulder),
      G_ENUM_ENTRY(Type_EquipSlot, Armor),
      G_ENUM_ENTRY(Type_EquipSlot, Belt),
      G_ENUM_ENTRY(Type_EquipSlot, Gauntlet),
      G_ENUM_ENTRY(Type_EquipSlot, Boots),
      G_ENUM_ENTRY(Type_EquipSlot, Ring),
      G_ENUM_ENTRY(Type_EquipSlot, Earmuff),
      G_ENUM_ENTRY(Type_EquipSlot, Necklace),
      G_ENUM_ENTRY(Type_EquipSlot, Deco),
      G_ENUM_ENTRY(Type_EquipSlot, Charm),
      G_ENUM_ENTRY(Type_EquipSlot, AvatarWeapon),
      G_ENUM_ENTRY(Type_EquipSlot, AvatarBody),
      G_ENUM_ENTRY(Type_EquipSlot, AvatarBooster),
      G_ENUM_ENTRY(Type_EquipSlot, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_AvatarEquipPosition) noexcept {
  // There is no None row, so index 0 is already a position, AvatarWeaponRight. Code that drops the
  // first row, as it may for tables that begin with None, would lose it here. The weapon is also
  // split into right and left, where Type_EquipSlot has a single AvatarWeapon.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_AvatarEquipPosition, AvatarWeaponRight),
      G_ENUM_ENTRY(Type_AvatarEquipPosition, AvatarWeaponLeft),
      G_ENUM_ENTRY(Type_AvatarEquipPosition, AvatarBody),
      G_ENUM_ENTRY(Type_AvatarEquipPosition, AvatarBooster),
      G_ENUM_ENTRY(Type_AvatarEquipPosition, Max),
  };
  return kEntries;
}

// Left and right do not keep one order: LeftHand and LeftFoot come directly before their right
// counterparts, but WeaponRight comes before WeaponLeft. Stepping one row on from a left socket
// therefore does not reliably reach the right one.
std::span<const EnumNameEntry> EnumNameEntries(Type_Socket) noexcept {
  // Names that begin alike are not adjacent: ShootPosition is at index 17 and ShootPosition2 at
  // 25. Head, at 26, comes after HeadMarkPosition at 7 and HeadBuff at 14, so a prefix search for
  // Head would meet the wrong row first; compare full names.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Socket, None),
      G_ENUM_ENTRY(Type_Socket, Root),
      G_ENUM_ENTRY(Type_Socket, LeftHand),
      G_ENUM_ENTRY(Type_Socket, RightHand),
      G_ENUM_ENTRY(Type_Socket, AnimCamera),
      G_ENUM_ENTRY(Type_Socket, AnimCameraTarget),
      G_ENUM_ENTRY(Type_Socket, DamageFont),
      G_ENUM_ENTRY(Type_Socket, HeadMarkPosition),
      G_ENUM_ENTRY(Type_Socket, Chest),
      G_ENUM_ENTRY(Type_Socket, LeftFoot),
      G_ENUM_ENTRY(Type_Socket, RightFoot),
      G_ENUM_ENTRY(Type_Socket, WeaponRight),
      G_ENUM_ENTRY(Type_Socket, WeaponLeft),
      G_ENUM_ENTRY(Type_Socket, BuffPosition),
      G_ENUM_ENTRY(Type_Socket, HeadBuff),
      G_ENUM_ENTRY(Type_Socket, ArmorLight),
      G_ENUM_ENTRY(Type_Socket, WeaponLight),
      G_ENUM_ENTRY(Type_Socket, ShootPosition),
      G_ENUM_ENTRY(Type_Socket, SimpleCameraLookat),
      G_ENUM_ENTRY(Type_Socket, SimpleCamerapos),
      G_ENUM_ENTRY(Type_Socket, MainCameraTarget),
      G_ENUM_ENTRY(Type_Socket, FrostBlade01),
      G_ENUM_ENTRY(Type_Socket, FrostBlade02),
      G_ENUM_ENTRY(Type_Socket, FrostBlade03),
      G_ENUM_ENTRY(Type_Socket, FrostBlade04),
      G_ENUM_ENTRY(Type_Socket, ShootPosition2),
      G_ENUM_ENTRY(Type_Socket, Head),
      G_ENUM_ENTRY(Type_Socket, RaidCameraPlayer),
      G_ENUM_ENTRY(Type_Socket, RaidCameraTarget),
      G_ENUM_ENTRY(Type_Socket, Mouth),
      G_ENUM_ENTRY(Type_Socket, Tongue),
      G_ENUM_ENTRY(Type_Socket, BalloonPosition),
      G_ENUM_ENTRY(Type_Socket, WatchCamera),
      G_ENUM_ENTRY(Type_Socket, WatchCameraTarget),
      G_ENUM_ENTRY(Type_Socket, FixHeadBuff),
      G_ENUM_ENTRY(Type_Socket, Max),
  };
  return kEntries;
}
