#pragma once
// Products of the NPC shops: table "NPC_ShopSecret". `NpcType` is the shop's
// NPC kind (relic-box shop 3, secret shop 4, adamantium shop 6); the secret
// shop lists the products of the group the server names.

#include <optional>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_NPC.h"

enum class Type_UIGameString : int32_t;

#define DBC_NPC_ShopSecret_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, NpcType)                       \
  COL(int32_t, GroupID)                       \
  COL(int32_t, Job)                           \
  COL(int32_t, TabOrderValue)                 \
  COL(std::string, ProductDevName)            \
  LANG(ProductName)                           \
  COL(int32_t, ItemID)                        \
  COL(int32_t, ItemCount)                     \
  COL(int32_t, PriceType)                     \
  COL(int32_t, PriceCount)                    \
  COL(std::string, IconName)                  \
  COL(std::string, IconFrame)                 \
  LANG(NoticeScript)                          \
  LANG(DetailScript)                          \
  COL(int32_t, AccountLimit)                  \
  COL(int32_t, MonthlyLimit)                  \
  COL(int32_t, CharLimit)

// The purchase limit a secret-shop slot shows: its text ("{0}" bought, "{1}"
// the limit) and the limit.
struct DBC_PurchaseLimit {
  Type_UIGameString Text{};
  int32_t Limit = 0;
};

class DBC_NPC_ShopSecret : public DBC_Row<DBC_NPC_ShopSecret> {
  DBC_TABLE(DBC_NPC_ShopSecret)

  // The products of a shop kind (the secret shop's of `groupId` only), sorted
  // by `TabOrderValue` with equal values in table order. Any other kind logs
  // "Wrong Type come in" and gives none.
  static std::optional<std::vector<const DBC_NPC_ShopSecret*>> Products(Type_NPC shop, int32_t groupId);
  // The first nonzero limit in the order monthly, per character, per account;
  // none when all three are 0.
  std::optional<DBC_PurchaseLimit> PurchaseLimit() const;
  // The slot is blocked once `bought` reaches the limit.
  bool IsSoldOut(int32_t bought) const;
};
