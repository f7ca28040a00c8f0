#pragma once
// The analytics events of shop purchases. A product or tab without its
// master-data row is logged and sends nothing.

struct ShopItem;
struct NDNpcShopBuy;

class GTapjoyIndicatorStore {
 public:
  GTapjoyIndicatorStore() = delete;
  static void Indicate(const ShopItem& shop);
  static void Indicate(const NDNpcShopBuy& shop);
};
