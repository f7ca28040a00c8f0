/*
 * Sends shop requests, parks each one's callbacks in a pending pair for its kind, and completes
 * that pair when the matching reply arrives. The info reply fills m_BuyInfos, which the purchase
 * checks, the counts and the badge search all read, so without it they find no records. Opening a
 * shop takes two steps: the wanted tab or NPC kind is kept in a member, the info is requested, and
 * the reply's callback uses that member to open the window. Badge timers work through
 * m_ReservedNew, where goods ids wait until SearchNew hands them over.
 */
#include "player/social/GShopMgr.h"

#include <algorithm>
#include <limits>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/GUtil_Server.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_NPC_ShopSecret.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/types/Type_Goods.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_Price.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItemMgr.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace {

void ShowContentNotReady() {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, Type_UIGameString::System_Main_ContentsReady);
}

// The goods' first item for the local player's job; 0 for another job.
int32_t ItemForJob(const DBC_Store_Goods& goods) {
  const GPlayerData* player = GAvatar::FindPlayerData();
  switch (static_cast<Type_Job>(player ? player->Job : 0)) {
    case Type_Job::Warrior: return goods.ItemID01_Warrior;
    case Type_Job::Magician: return goods.ItemID01_Magician;
    case Type_Job::Assassin: return goods.ItemID01_Assassin;
    default: return 0;
  }
}

// The purchase limit the shop slot shows: the first of the account, character
// and monthly limits that is set; 0 when none is.
int32_t PurchaseLimit(const DBC_Store_Goods& goods) {
  // The order decides when several are set: limits of 0, 5 and 3 give 5, and the monthly 3 is not
  // looked at.
  for (int32_t limit : {goods.AccountLimit, goods.CharLimit, goods.MonthlyLimit})
    if (limit != 0) return limit;
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- requests and replies

bool GShopMgr::Fail(Pending& pending, int32_t code, const char* warning) {
  // A pair without a failure callback never satisfies Blocks(), so leaving it in place after the
  // warning does not hold up the next request.
  if (pending.failed) {
    // The callback is moved out and the pair emptied before the call, so a callback that sends a
    // new request of the same kind is not refused, and its fresh pair is not wiped afterwards.
    FailCallback failed = std::move(pending.failed);
    pending.Clear();
    failed(code);
  } else {
    GLog::LogWarning(warning);
  }
  return false;
}

bool GShopMgr::RefusePurchase() const {
  // Both kinds are tested whichever shop is asking, so a general-shop purchase awaiting its reply
  // also refuses an NPC purchase. An NPC purchase sent without one of its callbacks blocks
  // nothing.
  if (!m_Buy.Blocks() && !m_NpcBuy.Blocks()) return false;
  GLog::LogWarning("Waiting Some Shop Receive");
  return true;
}

bool GShopMgr::IsWaiting() const { return m_Info.Blocks() || m_Buy.Blocks() || m_NpcBuy.Blocks(); }

void GShopMgr::ClearPending() {
  m_Info.Clear();
  m_Buy.Clear();
  m_NpcBuy.Clear();
}

void GShopMgr::Send_RequestInfo(SuccessCallback success, FailCallback failed) {
  if (m_Info.Blocks()) return GLog::LogWarning("Waiting Some Shop Receive");
  GTCPSender::CommonShopRequestInfo();
  m_Info = {std::move(success), std::move(failed)};
}

bool GShopMgr::Recv_RequestInfo(const NDShopInfo* info, int32_t code) {
  // Only a missing record counts as failure here; the code is merely passed on to the failure
  // callback. The two purchase replies also fail on a nonzero code.
  if (!info) return Fail(m_Info, code, "NDNpcShopInfo data is Null");
  // Stored before the callback runs, so whatever the callback opens already reads the new records.
  m_BuyInfos = *info;
  SuccessCallback success = std::move(m_Info.success);
  // A moved-from std::function has an unspecified content, so the explicit clear is what
  // guarantees that the pair is empty before the callback runs.
  m_Info.Clear();
  if (success) success(std::any(*m_BuyInfos));
  return true;
}

void GShopMgr::Send_ShopBuyItem(int32_t id, bool isFirst, bool useMileage) {
  if (RefusePurchase()) return;
  GTCPSender::ShopBuy(id, isFirst, useMileage);
  // Both callbacks are set, so this pair blocks further purchases of either kind until a reply or
  // ClearPending empties it.
  m_Buy = {[this](const std::any& data) { Recv_Success(data); }, &GShopMgr::ErrorMessage};
}

bool GShopMgr::Recv_ShopBuyItem(const ShopItem* item, int32_t code) {
  if (!item || code != 0) return Fail(m_Buy, code, "NDNpcShopBuy data is Null");
  SuccessCallback success = std::move(m_Buy.success);
  m_Buy.Clear();
  // The std::any must hold exactly a ShopItem, because Recv_Success casts to that type and drops
  // anything else with a warning.
  if (success) success(std::any(*item));
  return true;
}

void GShopMgr::Send_NpcBuyItem(int32_t id, SuccessCallback success, FailCallback failed) {
  if (RefusePurchase()) return;
  GTCPSender::NpcShopBuy(id);
  m_NpcBuy = {std::move(success), std::move(failed)};
}

bool GShopMgr::Recv_NpcBuyItem(const NDNpcShopBuy* record, int32_t code) {
  if (!record || code != 0) return Fail(m_NpcBuy, code, "NDNpcShopBuy data is Null");
  // The server's count of the goods is its purchase record from now on: the
  // rows redrawn after the purchase show it, not the count of the shop info.
  if (m_BuyInfos) {
    // An existing record gets only the new count and keeps its other fields, unlike AddData, which
    // overwrites the whole record.
    if (ShopItem* bought = FindRecord(record->ShopId)) bought->Count = record->Count;
    else m_BuyInfos->Items.push_back(ShopItem{record->ShopId, record->Count, 0});
  }
  SuccessCallback success = std::move(m_NpcBuy.success);
  m_NpcBuy.Clear();
  if (success) success(std::any(*record));
  return true;
}

void GShopMgr::Recv_Success(const std::any& data) {
  // The pointer form of any_cast yields null for an empty or differently typed value instead of
  // throwing.
  const auto* item = std::any_cast<ShopItem>(&data);
  if (!item) return GLog::LogWarning("!!!!!!!!!!!!!!!!!!!!!!!");
  GDataWindows& windows = GDataWindows::Get();
  if (!windows.IsShopLoaded()) return;
  // A purchase the server made (its goods come to the bag with its updates)
  // whose answer names no goods (its fields missing): nothing is recorded of
  // it, and the player is told what could not be read. Goods the shop has no
  // row of are recorded as bought and show nothing more.
  if (item->ItemId <= 0) {
    GLog::LogWarning("SHOP_BUY answer names no goods (ItemId {0})", item->ItemId);
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning, "구매한 상품을 읽을 수 없습니다. 가방을 확인해 주세요.");
    return;
  }
  // Recorded first, so a slot redraw or an event listener that asks GetBuyCount gets the count
  // after this purchase.
  AddData(*item);
  windows.UpdateShopSlot(item->ItemId);
  // The event carries a pointer into the caller's std::any, which Recv_ShopBuyItem creates as a
  // temporary. A listener that needs the item after the event must copy it.
  GEventHub::Publish(GameEvent::GoodsBought{&*item});
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(item->ItemId);
  if (!goods) return;
  switch (static_cast<Type_Goods>(goods->GoodsType)) {
    case Type_Goods::CardLottery:
    case Type_Goods::ItemLottery_TimeFree:
    case Type_Goods::CardFixLottery:
    case Type_Goods::ItemLottery:
    case Type_Goods::ItemFixLottery:
    case Type_Goods::CardLottery_TimeFree:
    case Type_Goods::ItemLottery_CoolTime:
      return;  // the draw's own result window follows
    default: break;
  }
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning, Type_UIGameString::Shop_PopUp_BuyComplete);
}

void GShopMgr::ErrorMessage(int32_t code) { GUtil::ShowServerMsgBox(code); }

// ---------------------------------------------------------------- opening shops

void GShopMgr::ShowShop(Type_ShopTab tab) {
  // Kept in a member because RecvShop needs the tab only when the info reply arrives. The request
  // has no failure callback, so a second call before the reply is not refused and the latest tab
  // wins.
  m_ShopType = tab;
  if (!GDataWindows::Get().IsShopVisible()) {
    Send_RequestInfo([this](const std::any& data) { RecvShop(data); });
    return;
  }
  if (tab == Type_ShopTab::Crystal) return ShowContentNotReady();
  GDataWindows::Get().RefreshShop(tab);
  m_ShopType = Type_ShopTab::None;
}

void GShopMgr::RecvShop(const std::any&) {
  if (m_ShopType == Type_ShopTab::Crystal) return ShowContentNotReady();
  GDataWindows::Get().ShowShop({m_ShopType});
  m_ShopType = Type_ShopTab::None;
}

void GShopMgr::ShowNpcShop(Type_NPC type) {
  m_NpcType = type;
  Send_RequestInfo([this](const std::any& data) { RecvNpcShop(data); });
}

void GShopMgr::RecvNpcShop(const std::any& packet) {
  const auto* info = std::any_cast<NDShopInfo>(&packet);
  if (!info) return;
  // Cleared before the table lookup, so a shop kind the table does not know leaves an empty list
  // rather than the previous shop's goods, and no window opens.
  m_NpcDatas.clear();
  // The table knows the rows of each shop kind and warns of any other kind.
  std::optional<std::vector<const DBC_NPC_ShopSecret*>> rows = DBC_NPC_ShopSecret::Products(m_NpcType, info->GroupId);
  if (!rows) return;
  for (const DBC_NPC_ShopSecret* row : *rows) m_NpcDatas.push_back(row->ID);
  GDataWindows::Get().ShowNpcShop({m_NpcType, m_NpcDatas, info->LeftSoconds});
}

void GShopMgr::MoveToInvenForExtension(Type_ProvideRoute type) {
  switch (type) {
    case Type_ProvideRoute::WeaponInventory:
    case Type_ProvideRoute::ProtectionInventory:
    case Type_ProvideRoute::AccessoryInventory:
    case Type_ProvideRoute::AvatarInventory:
    case Type_ProvideRoute::RawMaterialInventory:
      // The character window on its equipment page.
      GDataWindows::Get().ShowCharacterEquipment();
      break;
    case Type_ProvideRoute::CardInventory:
      GDataWindows::Get().ShowCardInventory();
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- records and checks

ShopItem* GShopMgr::FindRecord(int32_t id) {
  // The returned pointer refers into the Items vector. Adding a record or storing a new info reply
  // can invalidate it, so use it at once and do not keep it.
  if (!m_BuyInfos) return nullptr;
  auto& items = m_BuyInfos->Items;
  auto it = std::find_if(items.begin(), items.end(), [&](const ShopItem& s) { return s.ItemId == id; });
  return it == items.end() ? nullptr : &*it;
}

const ShopItem* GShopMgr::FindRecord(int32_t id) const { return const_cast<GShopMgr*>(this)->FindRecord(id); }

int32_t GShopMgr::GetBuyCount(int32_t id) const {
  // A result of 0 can mean no shop info yet, no record of the goods, or a record whose count is 0.
  const ShopItem* record = FindRecord(id);
  return record ? record->Count : 0;
}

int32_t GShopMgr::GetBuyTime(int32_t id) const {
  const ShopItem* record = FindRecord(id);
  return record ? record->LeftSeconds : 0;
}

void GShopMgr::AddData(const ShopItem& item) {
  if (!m_BuyInfos) return;
  if (ShopItem* record = FindRecord(item.ItemId)) *record = item;
  else m_BuyInfos->Items.push_back(item);
}

void GShopMgr::UpdateClientLeftSec(int32_t id, int32_t seconds) {
  if (ShopItem* record = FindRecord(id)) record->LeftSeconds = seconds;
}

bool GShopMgr::CanBuyItem(int32_t id) const {
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(id);
  // Without shop info or a goods row there is nothing to test here, and CanRandom decides; it is
  // also the one that warns about the missing row. With a limit of 3, a record counting 2 goes on
  // to CanRandom and one counting 3 is refused.
  if (m_BuyInfos && goods) {
    for (const ShopItem& record : m_BuyInfos->Items) {
      if (record.ItemId != id) continue;
      if (goods->FreePurchaseCooldown != 0) return false;
      const int32_t limit = PurchaseLimit(*goods);
      if (limit != 0 && record.Count >= limit) return false;
    }
  }
  return CanRandom(id);
}

bool GShopMgr::CanRandom(int32_t id) const {
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(id);
  if (!goods) {
    GLog::LogWarning("DBC_Store_Goods is Null : {0}", id);
    return false;
  }
  GUserDataMgr* users = GUserDataMgr::Get();
  // Holding exactly the price is enough: 100 held against a price of 100 passes. Without user data
  // the answer is no.
  if (!users || users->GetGoodsCount(static_cast<Type_Price>(goods->PriceType)) < goods->PriceCount) return false;
  // A job without an item yields item 0, whose count is the largest int, so a route into an item
  // bag fails. Routes that CheckSlot does not tie to a bag still succeed.
  return CheckSlot(static_cast<Type_ProvideRoute>(goods->ProvideRoute), ItemForJob(*goods)) == eError::Success;
}

GShopMgr::eError GShopMgr::CheckSlot(Type_ProvideRoute route, int32_t itemId) const {
  const int32_t count = GetRandomGetSeriesCount(itemId);
  auto bag = [&](Type_ItemInven tab) {
    GItemMgr* items = GItemMgr::Get();
    // Without an item manager the free room counts as 0. A delivery of 10 needs at least 10 free
    // slots; 9 gives ItemSlotNotEnough.
    const int32_t free = items ? items->GetInventoryFreeSlot(tab) : 0;
    return free < count ? eError::ItemSlotNotEnough : eError::Success;
  };
  switch (route) {
    case Type_ProvideRoute::WeaponInventory: return bag(Type_ItemInven::Weapon);
    case Type_ProvideRoute::ProtectionInventory: return bag(Type_ItemInven::Protection);
    case Type_ProvideRoute::AccessoryInventory: return bag(Type_ItemInven::Accessory);
    case Type_ProvideRoute::AvatarInventory: return bag(Type_ItemInven::Avatar);
    case Type_ProvideRoute::RawMaterialInventory: return bag(Type_ItemInven::Consumable);
    case Type_ProvideRoute::CardInventory: {
      const GCardDeckMgr* cards = GCardDeckMgr::Get();
      return cards && cards->Card_IsSpaceEnough(count) ? eError::Success : eError::CardSlotNotEnough;
    }
    default: return eError::Success;
  }
}

int32_t GShopMgr::GetRandomGetSeriesCount(int32_t itemId) {
  if (itemId == 0) return std::numeric_limits<int32_t>::max();
  if (const DBC_Item* item = DBC_Item::GetById(itemId)) return item->ItemCount;
  GLog::LogWarning("DBC_Item does not exit Id : {0}", itemId);
  return std::numeric_limits<int32_t>::max();
}

// ---------------------------------------------------------------- badges

void GShopMgr::Reserve(int32_t key, int32_t id) { m_ReservedNew[key].push_back(id); }

bool GShopMgr::CanNewMark(Type_ShopTab tab) {
  if (!m_BuyInfos) return false;
  // Info that holds no records at all lights the badge for whichever tab is asked, whereas missing
  // info does not.
  if (m_BuyInfos->Items.empty()) return true;
  GTimeScheduler* clock = GTimeScheduler::Get();
  // Works on a copy, so a change to the record list during the loop cannot invalidate the
  // iteration.
  const std::vector<ShopItem> records = m_BuyInfos->Items;
  for (const ShopItem& record : records) {
    const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(record.ItemId);
    if (!goods) {
      GLog::LogWarning("DBC_Store_Goods does not exist Id : {0}", record.ItemId);
      continue;
    }
    // With None the question covers goods of every tab, and only an immediate yes counts: no timer
    // is started and nothing is reserved.
    if (tab == Type_ShopTab::None) {
      if (goods->FreePurchaseCooldown != 0 && record.LeftSeconds == 0) return true;
      continue;
    }
    if (static_cast<Type_ShopTab>(goods->StoreTab) != tab) continue;
    const auto type = static_cast<Type_Goods>(goods->GoodsType);
    if (type == Type_Goods::CardLottery_CoolTime) {
      if (record.LeftSeconds == 0) return true;
      // The timer callback carries no goods id. The id is put in the list under the same key, and
      // SearchNew reads it there when the timer fires.
      if (clock) clock->SubscribeBySec([this] { NewMarkTimmer1(); }, static_cast<float>(record.LeftSeconds), false);
      Reserve(NEW_FIRST, record.ItemId);
    } else if (type == Type_Goods::CardLottery_TimeFree && record.Count > goods->DailyFreePurchaseCount) {
      if (record.LeftSeconds == 0) return true;
      if (clock) clock->SubscribeBySec([this] { NewMarkTimmer2(); }, static_cast<float>(record.LeftSeconds), false);
      Reserve(NEW_SECOND, record.ItemId);
    }
  }
  return false;
}

void GShopMgr::SearchNew(int32_t key) {
  auto reserved = m_ReservedNew.find(key);
  if (reserved == m_ReservedNew.end() || !m_BuyInfos) return;
  std::vector<int32_t> handed;
  // The ids and, below, the records are copied because OnAddNewData runs inside the loops, and
  // changes to either list must not disturb them.
  const std::vector<int32_t> ids = reserved->second;
  for (int32_t id : ids) {
    for (const ShopItem& record : std::vector<ShopItem>(m_BuyInfos->Items)) {
      if (record.ItemId != id) continue;
      if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Store, record);
      handed.push_back(id);
    }
  }
  // Ids are removed after the loops, one entry for each hand-over; an id without a record stays
  // reserved. With {7, 7, 9} reserved and a single record, for 7, both 7s are handed over and {9}
  // remains.
  std::vector<int32_t>& list = m_ReservedNew[key];
  for (int32_t id : handed)
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
}
