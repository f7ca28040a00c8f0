// Senders of item use, inventory, equipment and forge operations, random boxes
// and card packs, quests, rewards, missions, rankings, shops, membership and
// the military rank. A record built here names the members it sets; every
// other keeps its default. Enumerations travel as the integers they hold.

#include "core/GLog.h"
#include "net/GNetBindings.h"
#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/RankType.h"

using gtcpsender::Send;

namespace {

// Asks the item manager to record the box being opened; false: send nothing.
bool SaveBox(int32_t slot, int32_t count) {
  // The binding is tested before it is called: while none is set the result is false, and neither
  // box sender sends anything.
  return NetBindings().saveOpenedBox && NetBindings().saveOpenedBox(slot, count);
}

}  // namespace

// Item use, quests and inventory.

void GTCPSender::ItemUseConsumeable(int32_t slot, int32_t tableId, int32_t amount) {
  // Shares its record type with ItemUseBuff; only the op-code tells the two uses apart. The amount
  // is not checked, so a zero would be sent as it is.
  Send(OperationCode::USE_ITEM_CONSUME, NDItemUse{.ItemSlot = slot, .ItemId = tableId, .Amount = amount});
}

// A buff item is used one at a time.
void GTCPSender::ItemUseBuff(int32_t slot, int32_t tableId) {
  Send(OperationCode::USE_ITEM_BUFF, NDItemUse{.ItemSlot = slot, .ItemId = tableId, .Amount = 1});
}

void GTCPSender::QuestAccept(int32_t qID) { Send(OperationCode::QUEST_ACCEPT, NDQuestBase{.QuestId = qID}); }

void GTCPSender::QuestReward(int32_t questID, int32_t rewardSlot) {
  // The record is default-built and then assigned member by member. This form also reaches
  // inherited members, which a designated initializer cannot name.
  NDQuestReward rec;
  rec.QuestId = questID;
  rec.RewardSlot = rewardSlot;
  Send(OperationCode::QUEST_REWARD, rec);
}

void GTCPSender::QuestRemove(int32_t qID) {
  NDQuestRemove rec;
  rec.QuestId = qID;
  Send(OperationCode::QUEST_REMOVE, rec);
}

void GTCPSender::ItemSwap(int32_t slot1, int32_t slot2) {
  Send(OperationCode::ITEM_SWAP_INV, NDItemSwap{.Slot1 = slot1, .Slot2 = slot2});
}

void GTCPSender::ItemEquip(int32_t equipSlot, int32_t invenSlot) {
  Send(OperationCode::ITEM_EQUIP, NDItemEquip{.EquipSlot = equipSlot, .InvenSlot = invenSlot});
}

void GTCPSender::ItemUnEquip(int32_t equipSlot) {
  Send(OperationCode::ITEM_UNEQUIP, NDItemUnEquip{.EquipSlot = equipSlot});
}
void GTCPSender::ItemUnEquipAll(int32_t slot) { Send(OperationCode::ITEM_UNEQUIPALL, NDItemUnEquipAll{.Slot = slot}); }

void GTCPSender::ChangeEquipSet(int32_t equipSet) {
  Send(OperationCode::ITEM_CHANGE_EQUIP_SET, NDItemChangeEquipSet{.EquipSetId = equipSet});
}

void GTCPSender::ItemReinforce(int32_t itemSlot, const std::vector<int32_t>& materialSlot) {
  // An empty material list is not stopped here; the request still goes out with it.
  Send(OperationCode::ITEM_UPGRADE_LEVEL_1, NDItemUpgradeLevel1{.ItemSlot = itemSlot, .Material = materialSlot});
}

void GTCPSender::ItemPromotion(int32_t itemSlot, int32_t treeCount) {
  Send(OperationCode::ITEM_UPGRADE_LEVEL_2, NDItemUpgradeLevel2{.ItemSlot = itemSlot, .ItemTree = treeCount});
}

void GTCPSender::ItemPierce(int32_t itemSlot, bool isCrystal) {
  Send(OperationCode::ITEM_ADD_SOCKET, NDItemAddSocket{.ItemSlot = itemSlot, .IsCrystal = isCrystal});
}

void GTCPSender::ItemExtract(const std::vector<int32_t>& extractItem) {
  Send(OperationCode::ITEM_EXTRACT, NDItemExtract{.SelectSlot = extractItem});
}

void GTCPSender::ItemProtect(int32_t slot, bool isStore) {
  Send(OperationCode::ITEM_PROTECT, NDItemProtected{.Slot = slot, .IsStore = isStore});
}

void GTCPSender::ItemChangeSchool(int32_t itemSlot, bool isCrystal) {
  Send(OperationCode::ITEM_CHANGE_SCHOOL, NDItemChangeSchool{.ItemSlot = itemSlot, .IsCrystal = isCrystal});
}

// The forge names a socket by its index on the item.

void GTCPSender::ItemCarving(int32_t itemSlot, int32_t socketIndex, int32_t stoneSlot) {
  // Designated initializers must follow the order in which the record declares its members, so the
  // stone comes before the socket here although the parameters run the other way. ItemCarving(4,
  // 1, 9) gives ItemSlot 4, StoneSlot 9, SocketIndex 1.
  Send(OperationCode::ITEM_ADD_STONE,
       NDItemAddStone{.ItemSlot = itemSlot, .StoneSlot = stoneSlot, .SocketIndex = socketIndex});
}

void GTCPSender::ItemCarvingChange(int32_t itemSlot, int32_t socketSlot, int32_t stoneSlot) {
  // This record declares the socket before the stone, the reverse of NDItemAddStone. All three
  // values are int32_t, so without the member names a mix-up would compile unnoticed.
  Send(OperationCode::ITEM_STONE_SWAP,
       NDItemStoneChange{.ItemSlot = itemSlot, .SocketIndex = socketSlot, .StoneSlot = stoneSlot});
}

void GTCPSender::ItemCarvingRelease(int32_t itemSlot, int32_t socketSlot) {
  Send(OperationCode::ITEM_REMOVE_STONE, NDItemStoneRemove{.ItemSlot = itemSlot, .SocketSlot = socketSlot});
}

void GTCPSender::ItemCarvingLevelUp(int32_t itemSlot, int32_t stoneSlot, int32_t materialStoneSlot) {
  // The parameter stoneSlot fills SocketSlot: ItemCarvingLevelUp(4, 1, 9) names socket 1 of the
  // item in slot 4 and takes the material stone from inventory slot 9.
  Send(OperationCode::ITEM_UPGRADE_STONE,
       NDItemUpgradeStone{.ItemSlot = itemSlot, .SocketSlot = stoneSlot, .MaterialStoneSlot = materialStoneSlot});
}

void GTCPSender::ItemSell(const std::vector<int32_t>& removeItem, const std::vector<int32_t>& removeItemCount) {
  // The lengths of the two lists are not compared here, so giving a count for each slot is the
  // caller's part.
  Send(OperationCode::ITEM_SELL, NDItemSell{.SelectSlot = removeItem, .SelectSlotCount = removeItemCount});
}

void GTCPSender::ItemRandomBox(int32_t count, int32_t slot, bool isFirst) {
  // Recording comes before sending, so the box is already noted when the answer arrives. SaveBox
  // takes the slot first, the sender the count first: ItemRandomBox(10, 3, false) saves slot 3
  // with count 10, then sends Count 10, Slot 3.
  if (!SaveBox(slot, count)) return;
  Send(OperationCode::ITEM_RANDOMBOX, NDRandomBoxItem{.Count = count, .Slot = slot, .IsFirst = isFirst});
}

void GTCPSender::CardRandomBox(int32_t slot, bool isFirst) {
  if (!SaveBox(slot, 1)) return;  // card packs open one at a time
  // No count is set in this request; the 1 above goes to the item manager's record alone.
  Send(OperationCode::CARD_RANDOMBOX, NDRandomBoxCard{.Slot = slot, .IsFirst = isFirst});
}

void GTCPSender::InvenInfo() { Send(OperationCode::INVEN_INFO); }

void GTCPSender::InvenAddSlot(Type_ItemInven type) {
  Send(OperationCode::INVEN_ADD_SLOT, NDInvenAddSlot{.Category = static_cast<int32_t>(type)});
}

void GTCPSender::ItemSplit(int32_t slot, int32_t amount) {
  Send(OperationCode::ITEM_SPLIT, NDItemSplit{.Slot = slot, .Amount = amount});
}

// Rewards, missions, ranks, shops, membership and military rank.

void GTCPSender::OpenfieldReward(RewardCategoryType rewardType, int32_t fieldId, Type_ScenarioField scenarioType,
                                 Type_DifficultyBattle diff) {
  // The members follow the record's order, with the scenario ahead of the field, not the parameter
  // order. The scenario and the difficulty are cast because their members take integers; the
  // reward type is passed as its own enumeration.
  Send(OperationCode::REWARD_TAKE_ITEM, NDRewardGet{.RewardType = rewardType,
                                                    .ScenarioType = static_cast<int32_t>(scenarioType),
                                                    .FieldId = fieldId,
                                                    .RewardDiff = static_cast<int32_t>(diff)});
}

// Looks up the row of the ranking, then picks the op-code by reward kind. For Raid with RewardRise
// the loop passes BP and Train, stops at the third row and sends REWARD_RAID_RISE, a header
// without body.
void GTCPSender::RankRewardRequest(RankType _eRankType, Reward_Type _eRewardType) {
  struct Claim {
    RankType rank;
    OperationCode onRank;  // Reward_Type::RewardRank
    OperationCode onRise;  // Reward_Type::RewardRise
  };
  // One row for each ranking, since the loop stops at the first match and a second row for the
  // same ranking would never be reached. A ranking added later needs its row here and its case in
  // RequestRankData.
  static constexpr Claim kClaims[] = {
      {RankType::BP, OperationCode::REWARD_COMBAT, OperationCode::REWARD_COMBAT_RISE},
      {RankType::Train, OperationCode::REWARD_TRAIN, OperationCode::REWARD_TRAIN_RISE},
      {RankType::Raid, OperationCode::REWARD_RAID, OperationCode::REWARD_RAID_RISE},
      {RankType::Arena, OperationCode::REWARD_ARENA, OperationCode::REWARD_ARENA_RISE},
      {RankType::Fame, OperationCode::REWARD_FAME, OperationCode::REWARD_FAME_RISE},
  };
  for (const Claim& c : kClaims) {
    if (c.rank != _eRankType) continue;
    if (_eRewardType == Reward_Type::RewardRank) Send(c.onRank);
    if (_eRewardType == Reward_Type::RewardRise) Send(c.onRise);
    // The ranking was found, so no later row can match. A reward kind other than the two above
    // ends here with nothing sent and, unlike in RequestRankData, no warning.
    return;
  }
}

void GTCPSender::MissionAllListCall() { Send(OperationCode::MISSION_LIST); }
void GTCPSender::MissionCompleted(const NDMissionReward& data) { Send(OperationCode::MISSION_REWARD, data); }

void GTCPSender::RequestRankData(RankType _RankType) {
  // Each case returns, so the code after the switch is reached just by a value without a case.
  // Adding a default label would keep compilers from warning about an enumerator left out.
  switch (_RankType) {
    case RankType::BP: return Send(OperationCode::RANK_COMBAT);
    case RankType::Train: return Send(OperationCode::RANK_TRAIN);
    case RankType::Raid: return Send(OperationCode::RANK_RAID);
    case RankType::Arena: return Send(OperationCode::RANK_ARENA);
    case RankType::Fame: return Send(OperationCode::RANK_FAME);
  }
  GLog::LogWarning("GTCPSender - RequestRankData : RankType is Wrong");
}

void GTCPSender::CommonShopRequestInfo() { Send(OperationCode::NPC_SHOP_INFO); }
void GTCPSender::NpcShopBuy(int32_t id) { Send(OperationCode::NPC_SHOP_BUY, NDNpcShopBuy{.ShopId = id}); }
void GTCPSender::ShopBuy(int32_t id, bool isFirst, bool useMileage) {
  // Both flags are bool and stand in the opposite order to the parameters, so the names matter:
  // ShopBuy(12, true) sends ShopId 12, UseMileage false, IsFirst true.
  Send(OperationCode::SHOP_BUY, NDShopBuy{.ShopId = id, .UseMileage = useMileage, .IsFirst = isFirst});
}

void GTCPSender::RequestMemberShip(MemberShipBenefitFlag _flag) {
  Send(OperationCode::MEMBERSHIP_BENEFIT, NDMemberShipBenefit{.Flag = _flag});
}

// The range test relies on the five abilities having consecutive values, 1 to 5: 0 and 6 both
// return silently, while 5 is sent as the integer 5.
void GTCPSender::MilitaryRankUp(Type_Ability ability) {
  // Military points go only into the five base abilities.
  if (ability < Type_Ability::Strength || ability > Type_Ability::Concentration) return;
  Send(OperationCode::MILITARY_GROW, NDMilitaryGrow{.Ability = static_cast<int32_t>(ability)});
}
