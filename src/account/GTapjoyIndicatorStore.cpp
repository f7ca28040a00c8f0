/*
 * Resolves a purchase to its product names in master data and sends a "Currency"/"Store" event.
 * The two overloads cover store goods and NPC shop products, each with its own table.
 */
#include "account/GTapjoyIndicatorStore.h"

#include "account/GTapjoyIndicator.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_ShopTab.h"
#include "masterdata/tables/DBC_NPC_ShopSecret.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "net/protocol/records/QuestMessages.h"

using TI = GTapjoyIndicator;

void GTapjoyIndicatorStore::Indicate(const ShopItem& shop) {
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(shop.ItemId);
  if (!goods) {
    GLog::LogTapJoy("DBC_Store_Goods does not exist id : {0}", shop.ItemId);
    return;
  }
  // The tab is found through the goods row, so that row must be resolved first; both names go into
  // the event.
  const DBC_Type_ShopTab* tab = DBC_Type_ShopTab::GetById(goods->StoreTab);
  if (!tab) {
    GLog::LogTapJoy("DBC_Type_ShopTab does not exist id : {0}", shop.ItemId);
    return;
  }
  TI::TrackEvent("Currency", "Store", TI::Level(),
                 TI::Param_Str({TI::EMPTY_ONLY, TI::PlayerPhrase(), TI::EMPTY_ONLY, tab->DevName, goods->ProductDevName}),
                 TI::GetAvatarNUM(-1), 0);
}

void GTapjoyIndicatorStore::Indicate(const NDNpcShopBuy& shop) {
  const DBC_NPC_ShopSecret* product = DBC_NPC_ShopSecret::GetById(shop.ShopId);
  if (!product) {
    GLog::LogTapJoy("DBC_Store_Goods does not exist id : {0}", shop.ShopId);
    return;
  }
  // The NPC form has no tab field: its fourth parameter joins name and shop id, so product
  // "Potion" in shop 31 is sent as "Potion_31".
  TI::TrackEvent("Currency", "Store", TI::Level(),
                 TI::Param_Str({TI::EMPTY_ONLY, TI::PlayerPhrase(), TI::EMPTY_ONLY,
                                GFormat::Format("{0}_{1}", product->ProductDevName, shop.ShopId)}),
                 TI::GetAvatarNUM(-1), 0);
}
