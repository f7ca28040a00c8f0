#pragma once
// Handlers of the item replies: consumables and buff items used, the warehouse
// and its slots, moves in the bag, equipping (one sound per auto-equip run),
// equipment sets, the forge's reinforcement, promotion, stones, extraction
// (with its lucky effect) and protection, sales, random boxes and card packs,
// and the bag's slot counts.
//
// The items themselves change through the world-object messages; these
// handlers finish what the reply concerns: the item windows refreshed,
// selections cleared, the forge windows told the result, gold and VIP points,
// sounds, notices and analytics events. A failure is silent except where a
// handler says otherwise.

#include <cstdint>
#include <memory>
#include <vector>

#include "handlers/GHandlerWindows.h"
#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_ItemUseConsume, OperationCode::USE_ITEM_CONSUME, true)
G_KAVRA_HANDLER(Handler_ItemUseBuff, OperationCode::USE_ITEM_BUFF, true)
G_KAVRA_HANDLER(Handler_StoreInfo, OperationCode::STORE_INFO, false)
G_KAVRA_HANDLER(Handler_StoreItemSwap, OperationCode::STORE_ITEM_SWAP, true)
G_KAVRA_HANDLER(Handler_StoreItemSwapAmount, OperationCode::STORE_ITEM_SWAP_AMOUNT, true)
G_KAVRA_HANDLER(Handler_StoreAddSlot, OperationCode::STORE_ADD_SLOT, true)
G_KAVRA_HANDLER(Handler_ItemInvenSwap, OperationCode::ITEM_SWAP_INV, true)
G_KAVRA_HANDLER(Handler_EquipItem, OperationCode::ITEM_EQUIP, true)
G_KAVRA_HANDLER(Handler_ItemUnEquip, OperationCode::ITEM_UNEQUIP, true)
G_KAVRA_HANDLER(Handler_ItemUnEquipAll, OperationCode::ITEM_UNEQUIPALL, true)
G_KAVRA_HANDLER(Handler_ItemEquipSet, OperationCode::ITEM_CHANGE_EQUIP_SET, true)
G_KAVRA_HANDLER(Handler_ItemUpgradeLevel1, OperationCode::ITEM_UPGRADE_LEVEL_1, true)
G_KAVRA_HANDLER(Handler_UpgradeItemLevel2, OperationCode::ITEM_UPGRADE_LEVEL_2, true)
G_KAVRA_HANDLER(Handler_ItemAddSocket, OperationCode::ITEM_ADD_SOCKET, true)
G_KAVRA_HANDLER(Handler_ItemProtect, OperationCode::ITEM_PROTECT, true)
G_KAVRA_HANDLER(Handler_ItemChangeSchool, OperationCode::ITEM_CHANGE_SCHOOL, true)
G_KAVRA_HANDLER(Handler_ItemAddStone, OperationCode::ITEM_ADD_STONE, true)
G_KAVRA_HANDLER(Handler_ItemStoneSwap, OperationCode::ITEM_STONE_SWAP, true)
G_KAVRA_HANDLER(Handler_ItemRemoveStone, OperationCode::ITEM_REMOVE_STONE, true)
G_KAVRA_HANDLER(Handler_ItemUpgradeStone, OperationCode::ITEM_UPGRADE_STONE, true)
G_KAVRA_HANDLER(Handler_ItemSell, OperationCode::ITEM_SELL, true)
G_KAVRA_HANDLER(Handler_ItemRandomBox, OperationCode::ITEM_RANDOMBOX, true)
G_KAVRA_HANDLER(Handler_CardRandomBox, OperationCode::CARD_RANDOMBOX, true)
G_KAVRA_HANDLER(Handler_InvenInfo, OperationCode::INVEN_INFO, false)
G_KAVRA_HANDLER(Handler_InvenAddSlot, OperationCode::INVEN_ADD_SLOT, true)

// The extraction's result. Unlike the other handlers it keeps the last
// result's arrays until its lucky effect has played (each reply replaces them).
class Handler_ItemExtract : public KavraHandler {
  TCP_COMMAND_ATTRIBUTE(OperationCode::ITEM_EXTRACT, true)
 public:
  const std::vector<int32_t>& RewardItemCount() const { return m_RewardItemCount; }
  const std::vector<int32_t>& RewardItemBonusCount() const { return m_RewardItemBonusCount; }
  const std::vector<bool>& IsLuck() const { return m_IsLuck; }

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override;

 private:
  // The lucky effect has played: the bonus window starts its own effect, then
  // the top-most front effect.
  void OnEffectComplete();
  ExtractBonusArgs Bonus() const;

  std::vector<int32_t> m_RewardItemCount;
  std::vector<int32_t> m_RewardItemBonusCount;
  std::vector<bool> m_IsLuck;
  // Gone with the handler: an effect that completes later finds no handler.
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};
