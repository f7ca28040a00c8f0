#pragma once
// Bodies of item use (USE_ITEM_CONSUME, USE_ITEM_BUFF), the inventory,
// equipment and item growth (ITEM_SWAP_INV to ITEM_SPLIT) and the random boxes
// and card packs (ITEM_RANDOMBOX, CARD_RANDOMBOX). Slots are the inventory
// slot numbers that item data carry as Slot, unless a member says otherwise.
//
// Members that a request leaves unset travel as null: they are optional here.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "net/protocol/GRewardInfo.h"
#include "core/codec/ProtoJson.h"

// USE_ITEM_CONSUME and USE_ITEM_BUFF (both ways); a buff request always
// carries Amount 1.
struct NDItemUse {
  int32_t ItemSlot = 0;
  int32_t ItemId = 0;
  int32_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemUse, (), (ItemSlot, ItemId, Amount))

// ITEM_SWAP_INV request: swaps two inventory slots.
struct NDItemSwap {
  int32_t Slot1 = 0;
  int32_t Slot2 = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemSwap, (), (Slot1, Slot2))

// ITEM_EQUIP (both ways): the inventory item at InvenSlot goes to EquipSlot.
struct NDItemEquip {
  int32_t EquipSlot = 0;
  int32_t InvenSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemEquip, (), (EquipSlot, InvenSlot))

// ITEM_UNEQUIP request.
struct NDItemUnEquip {
  int32_t EquipSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemUnEquip, (), (EquipSlot))

// ITEM_UNEQUIPALL request.
struct NDItemUnEquipAll {
  int32_t Slot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemUnEquipAll, (), (Slot))

// ITEM_CHANGE_EQUIP_SET (both ways).
struct NDItemChangeEquipSet {
  int32_t EquipSetId = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemChangeEquipSet, (), (EquipSetId))

// ITEM_UPGRADE_LEVEL_1 request: reinforces the item at ItemSlot with the items
// at the Material slots. IsUpgrade is not set by the client.
struct NDItemUpgradeLevel1 {
  int32_t ItemSlot = 0;
  std::vector<int32_t> Material;
  bool IsUpgrade = false;
};
BOOST_DESCRIBE_STRUCT(NDItemUpgradeLevel1, (), (ItemSlot, Material, IsUpgrade))

// One material consumed by a promotion.
struct MaterialInfo {
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(MaterialInfo, (), (ItemId, ItemCount))

// ITEM_UPGRADE_LEVEL_2 (both ways), a promotion: the request fills ItemSlot and
// ItemTree (the promotion's number in the item's tree); the reply lists the
// materials consumed. MaterialList is a plain field (written first), empty in
// a request. IsPromotion is not read.
struct NDItemUpgradeLevel2 {
  int32_t ItemSlot = 0;
  int32_t ItemTree = 0;
  bool IsPromotion = false;
  std::vector<MaterialInfo> MaterialList;
};
BOOST_DESCRIBE_STRUCT(NDItemUpgradeLevel2, (), (ItemSlot, ItemTree, IsPromotion, MaterialList))
PROTO_PLAIN_FIELDS(NDItemUpgradeLevel2, MaterialList)

// ITEM_ADD_SOCKET request. IsPierce is not set by the client.
struct NDItemAddSocket {
  int32_t ItemSlot = 0;
  bool IsPierce = false;
  bool IsCrystal = false;  // paid with crystals
};
BOOST_DESCRIBE_STRUCT(NDItemAddSocket, (), (ItemSlot, IsPierce, IsCrystal))

// ITEM_EXTRACT (both ways): the request names the slots to break down; the
// reply's three arrays are read index by index, one entry per reward, and
// TotalGold is the player's gold afterwards.
struct NDItemExtract {
  std::vector<int32_t> SelectSlot;
  std::optional<std::vector<int32_t>> RewardItemCount;
  std::optional<std::vector<int32_t>> RewardItemBonusCount;
  std::optional<std::deque<bool>> IsLuck;
  uint32_t TotalGold = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemExtract, (), (SelectSlot, RewardItemCount, RewardItemBonusCount, IsLuck, TotalGold))

// ITEM_PROTECT request: switches the protection of the item at Slot (of the
// warehouse when IsStore).
struct NDItemProtected {
  int32_t Slot = 0;
  bool IsStore = false;
};
BOOST_DESCRIBE_STRUCT(NDItemProtected, (), (Slot, IsStore))

// ITEM_CHANGE_SCHOOL request.
struct NDItemChangeSchool {
  int32_t ItemSlot = 0;
  bool IsCrystal = false;
};
BOOST_DESCRIBE_STRUCT(NDItemChangeSchool, (), (ItemSlot, IsCrystal))

// ITEM_ADD_STONE request: carves the stone at StoneSlot into socket SocketIndex.
struct NDItemAddStone {
  int32_t ItemSlot = 0;
  int32_t StoneSlot = 0;
  int32_t SocketIndex = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemAddStone, (), (ItemSlot, StoneSlot, SocketIndex))

// ITEM_STONE_SWAP request: the stone at StoneSlot replaces the one in the socket.
struct NDItemStoneChange {
  int32_t ItemSlot = 0;
  int32_t SocketIndex = 0;
  int32_t StoneSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemStoneChange, (), (ItemSlot, SocketIndex, StoneSlot))

// ITEM_REMOVE_STONE request.
struct NDItemStoneRemove {
  int32_t ItemSlot = 0;
  int32_t SocketSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemStoneRemove, (), (ItemSlot, SocketSlot))

// ITEM_UPGRADE_STONE request: raises the stone in socket SocketSlot with the
// material stone at MaterialStoneSlot.
struct NDItemUpgradeStone {
  int32_t ItemSlot = 0;
  int32_t SocketSlot = 0;
  int32_t MaterialStoneSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemUpgradeStone, (), (ItemSlot, SocketSlot, MaterialStoneSlot))

// ITEM_SELL (both ways): entry i of SelectSlotCount is the number of pieces
// sold from slot i of SelectSlot; reply: the player's gold afterwards.
struct NDItemSell {
  std::vector<int32_t> SelectSlot;
  std::vector<int32_t> SelectSlotCount;
  uint32_t TotalGold = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemSell, (), (SelectSlot, SelectSlotCount, TotalGold))

// ITEM_RANDOMBOX (both ways): the request fills Count, Slot and IsFirst (true
// when opened from the inventory, false when repeated from the result screen);
// the reply adds the rewards and, for boxes bought in a shop, ShopId.
struct NDRandomBoxItem {
  int32_t Count = 0;
  int32_t Slot = 0;
  std::optional<std::vector<GRewardInfo>> List;
  bool IsFirst = false;
  int32_t ShopId = 0;
};
BOOST_DESCRIBE_STRUCT(NDRandomBoxItem, (), (Count, Slot, List, IsFirst, ShopId))

// CARD_RANDOMBOX (both ways): one card pack; List holds the card ids obtained.
struct NDRandomBoxCard {
  int32_t Slot = 0;
  std::optional<std::vector<int32_t>> List;
  bool IsFirst = false;
  int32_t ShopId = 0;
};
BOOST_DESCRIBE_STRUCT(NDRandomBoxCard, (), (Slot, List, IsFirst, ShopId))

// INVEN_INFO: slots per inventory tab, indexed by Type_ItemInven value (index 0
// belongs to no tab). Count is not read.
struct NDInvenInfo {
  std::vector<int32_t> Count;
  std::vector<int32_t> CountMax;
};
BOOST_DESCRIBE_STRUCT(NDInvenInfo, (), (Count, CountMax))

// INVEN_ADD_SLOT request: the tab, a Type_ItemInven value.
struct NDInvenAddSlot {
  int32_t Category = 0;
};
BOOST_DESCRIBE_STRUCT(NDInvenAddSlot, (), (Category))

// ITEM_SPLIT request: splits Amount pieces off the stack at Slot.
struct NDItemSplit {
  int32_t Slot = 0;
  int32_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(NDItemSplit, (), (Slot, Amount))

// Declared in the protocol; no message of the client carries it.
struct NDItemUpgradeLevel3 {};
BOOST_DESCRIBE_STRUCT(NDItemUpgradeLevel3, (), ())

// Every record of this header, for code that walks them all: X(record).
#define G_ITEM_MESSAGE_RECORDS(X) \
  X(NDItemUse) X(NDItemSwap) X(NDItemEquip) X(NDItemUnEquip) X(NDItemUnEquipAll) X(NDItemChangeEquipSet) \
  X(NDItemUpgradeLevel1) X(MaterialInfo) X(NDItemUpgradeLevel2) X(NDItemAddSocket) X(NDItemExtract) \
  X(NDItemProtected) X(NDItemChangeSchool) X(NDItemAddStone) X(NDItemStoneChange) X(NDItemStoneRemove) \
  X(NDItemUpgradeStone) X(NDItemSell) X(NDRandomBoxItem) X(NDRandomBoxCard) X(NDInvenInfo) X(NDInvenAddSlot) \
  X(NDItemSplit) X(NDItemUpgradeLevel3)
