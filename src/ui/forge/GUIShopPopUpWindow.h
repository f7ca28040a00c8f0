#pragma once
// The purchase popup of the general shop: one goods (by id, with a free flag
// for a free purchase), its name, price and currency, and for mileage goods
// a tick that spends mileage. Buy closes the popup and checks, in order, the
// room the delivery needs, then (unless free) the currency and the mileage;
// each refusal offers the way to where the room or the currency is found.
// The request carries the mileage choice. In-app goods show a placeholder.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_ProvideRoute.h"
#include "ui/framework/GUIWindowBase.h"

class GUIKavraFont;
namespace engine {
class Grid;
class Sprite;
}  // namespace engine

class GUIGeneralShop_PopUp : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title, m_Cost, m_FreeDescribe, m_MileageCost;
  engine::Ref<engine::Sprite> m_CostIcon;
  engine::Ref<engine::GameObject> m_UseMileage, m_GoodsDescribe, m_MileageSelected, m_InAppBtn, m_GeneralBuyBtn;
  engine::Ref<engine::Grid> m_Grid;
  BOOST_DESCRIBE_CLASS(GUIGeneralShop_PopUp, (),
                       (m_Title, m_Cost, m_FreeDescribe, m_MileageCost, m_CostIcon, m_UseMileage, m_GoodsDescribe,
                        m_MileageSelected, m_InAppBtn, m_GeneralBuyBtn, m_Grid),
                       (), ())

  // The product of the coming show (its window's Begin hands it over); a
  // show without one shows nothing.
  void SetProduct(int32_t productId, bool freePass) { m_Next = Product{productId, freePass}; }
  void onShow(const ObjectArray& Param) override;
  // Bound in the template.
  void On_Buy();
  void On_UseMileage();
  void On_InApp();
  void On_Close();

  bool UsesMileage() const { return m_MileageOn; }
  int32_t ItemId() const { return m_ItemId; }

 private:
  void UpdateMileage(bool on);
  void MoveStore();
  void ClosePopup();

  struct Product {
    int32_t id = 0;
    bool freePass = false;
  };
  std::optional<Product> m_Next;
  int32_t m_MileageCount = 0;
  int32_t m_PriceCount = 0;
  int32_t m_Id = 0;
  int32_t m_ItemId = 0;
  bool m_FreePass = false;
  bool m_MileageOn = false;
  Type_Price m_PriceType = Type_Price::None;
  Type_ProvideRoute m_ProvideType = Type_ProvideRoute{};
};

class GUIShopPopUpWindow : public GUIWindow {
 public:
  // The typed show: the product's purchase, free of charge with `freePass`.
  void Begin(int32_t productId, bool freePass = false);
  void onCreate() override;
  bool onBack() override;
};
