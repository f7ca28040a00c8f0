#pragma once
// GShopMgr: the client side of the general shop and the three NPC shops. It
// asks the server for the shop info (the purchase records), opens the shop or
// the NPC shop window when it arrives, sends purchases and routes each reply
// to the callbacks its request left, records completed general-shop purchases,
// decides from a draw result whether the goods may be bought again, checks the
// room a delivery needs, and keeps timers that hand a free or cooled-down
// goods to the store badge when it becomes available.
//
// Pending callbacks: one success/failure pair per request kind (info, shop
// purchase, NPC purchase); each reply completes only its own kind's pair. A
// purchase is refused ("Waiting Some Shop Receive", nothing sent) while either
// purchase kind holds both callbacks; an info request while the info pair
// holds both. A later request of a kind otherwise replaces its pair. Every
// pair is dropped when the character is left (logout, character selection,
// reconnection), so a reply lost with the connection cannot block the shop.
//
// Lifetime: a plain singleton for the whole run. The purchase records are the
// last shop info's (replaced whole by each info reply), updated in place by
// each general-shop purchase that succeeds while the shop window is loaded
// and by each NPC purchase the server answers (its count, before the
// purchase's success callback runs).
// Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_ProvideRoute.h"
#include "masterdata/types/Type_ShopTab.h"
#include "net/protocol/records/QuestMessages.h"

class GShopMgr : public GSingletoneByClass<GShopMgr> {
 public:
  enum class eError : int32_t { Success = 0, ItemSlotNotEnough = 1, CardSlotNotEnough = 2 };
  using SuccessCallback = std::function<void(const std::any& data)>;
  using FailCallback = std::function<void(int32_t code)>;

  static constexpr int32_t NEW_FIRST = 0;
  static constexpr int32_t NEW_SECOND = 1;

  // --- Requests and replies ----------------------------------------------
  // NPC_SHOP_INFO; the success callback receives the NDShopInfo.
  void Send_RequestInfo(SuccessCallback success, FailCallback failed = nullptr);
  bool Recv_RequestInfo(const NDShopInfo* info, int32_t code);
  // SHOP_BUY with the mileage choice; its callbacks are Recv_Success and ErrorMessage.
  void Send_ShopBuyItem(int32_t id, bool isFirst, bool useMileage = false);
  bool Recv_ShopBuyItem(const ShopItem* item, int32_t code);
  // NPC_SHOP_BUY; the success callback receives the NDNpcShopBuy.
  void Send_NpcBuyItem(int32_t id, SuccessCallback success, FailCallback failed);
  bool Recv_NpcBuyItem(const NDNpcShopBuy* record, int32_t code);
  // A general-shop purchase went through: recorded while the shop window is loaded.
  void Recv_Success(const std::any& data);
  static void ErrorMessage(int32_t code);
  // Drops every pending callback pair.
  void ClearPending();
  bool IsWaiting() const;

  // --- Opening shops --------------------------------------------------------
  void ShowShop(Type_ShopTab tab);
  void RecvShop(const std::any& data);
  void ShowNpcShop(Type_NPC type);
  void RecvNpcShop(const std::any& packet);
  static void MoveToInvenForExtension(Type_ProvideRoute type);
  static void NotEnoughSlot() { MoveToInvenForExtension(Type_ProvideRoute::WeaponInventory); }

  // --- Purchase records and checks -------------------------------------------
  int32_t GetBuyCount(int32_t id) const;
  int32_t GetBuyTime(int32_t id) const;
  void AddData(const ShopItem& item);
  void UpdateClientLeftSec(int32_t id, int32_t seconds);
  // Whether a draw's goods may be bought again: never while it has a record
  // and a free-purchase cooldown, nor once the record reached the purchase
  // limit the shop slot shows; else CanRandom.
  bool CanBuyItem(int32_t id) const;
  // The player can pay and has room for what the goods delivers.
  bool CanRandom(int32_t id) const;
  eError CheckSlot(Type_ProvideRoute route, int32_t itemId) const;
  // How many items one delivery of the item gives; the largest int for item 0
  // and (with a warning) for an item without a row, so that no room suffices.
  static int32_t GetRandomGetSeriesCount(int32_t itemId);

  // --- Badges ------------------------------------------------------------------
  bool CanNewMark(Type_ShopTab tab);
  void SearchNew(int32_t key);
  void NewMarkTimmer1() { SearchNew(NEW_FIRST); }
  void NewMarkTimmer2() { SearchNew(NEW_SECOND); }

  // --- State read by windows and tests -----------------------------------------
  const std::optional<NDShopInfo>& GetBuyInfos() const { return m_BuyInfos; }
  const std::vector<int32_t>& GetNpcDatas() const { return m_NpcDatas; }
  Type_ShopTab GetShopType() const { return m_ShopType; }
  Type_NPC GetNpcType() const { return m_NpcType; }
  const std::map<int32_t, std::vector<int32_t>>& GetReservedNew() const { return m_ReservedNew; }

 private:
  friend class GSingletoneByClass<GShopMgr>;
  GShopMgr() = default;

  struct Pending {
    SuccessCallback success;
    FailCallback failed;
    bool Blocks() const { return success && failed; }
    void Clear() {
      success = nullptr;
      failed = nullptr;
    }
  };
  // A reply without a record or with an error code: the failure callback, or
  // the warning when there is none (the pair then stays).
  static bool Fail(Pending& pending, int32_t code, const char* warning);
  bool RefusePurchase() const;
  ShopItem* FindRecord(int32_t id);
  const ShopItem* FindRecord(int32_t id) const;
  void Reserve(int32_t key, int32_t id);

  std::optional<NDShopInfo> m_BuyInfos;
  Pending m_Info;
  Pending m_Buy;
  Pending m_NpcBuy;
  std::vector<int32_t> m_NpcDatas;
  Type_NPC m_NpcType = Type_NPC::None;
  Type_ShopTab m_ShopType = Type_ShopTab::None;
  std::map<int32_t, std::vector<int32_t>> m_ReservedNew;
};
