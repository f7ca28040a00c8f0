/*
 * Handles add and remove in one routine, since they differ only in the seconds handed to the shop;
 * records of other goods pass without effect.
 */
#include "player/badges/GNewMarkInfo_Store.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/types/Type_Goods.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/social/GShopMgr.h"

void GNewMarkInfo_Store::Apply(const std::any& customData, bool added) {
  const auto* item = std::any_cast<ShopItem>(&customData);
  if (!item) return GLog::LogWarning("Target Data cast Failed");
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(item->ItemId);
  if (!goods) return;
  const auto type = static_cast<Type_Goods>(goods->GoodsType);
  const bool coolTime = type == Type_Goods::CardLottery_CoolTime;
  // With one free draw a day, a count of 2 passes (1 < 2) and a count of 1 does not (1 < 1).
  const bool paidFree = type == Type_Goods::CardLottery_TimeFree && goods->DailyFreePurchaseCount < item->Count;
  if (!coolTime && !paidFree) return;
  if (GShopMgr* shop = GShopMgr::Get()) shop->UpdateClientLeftSec(item->ItemId, added ? 0 : item->LeftSeconds);
}
