#pragma once
// The general shop: six tabs of goods (equipment, cards, crystal, gold, Dena,
// consumables) from the goods and in-app tables of the device's OS, two
// banner bars that turn every 5 s of real time, and one recycled list of
// goods rows. A row shows its marks, its purchase limit (sold out once the
// bought count reaches it) or its free purchase with a live count-down, and
// opens the purchase popup. The shop model opens the window and refreshes its
// rows after each purchase answer. Count-downs and banners follow the
// unscaled real-time clock.

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <vector>

#include "masterdata/types/Type_OS.h"
#include "masterdata/types/Type_ShopTab.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_Store_Goods;
class DBC_Store_Inapp;
class DBC_Store_Notice;
class GUIDoubleSprBtn;
class GUIKavraFont;
class GUIMenuTap_Manager;
class GUIScrollView;
namespace engine {
class Grid;
class Sprite;
class TextureWidget;
}  // namespace engine

// The OS column the shop reads on this platform; none on an unsupported one.
std::optional<Type_OS> GShopOSColumn();

class GUIGeneralShop_ADBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> m_Sprite;
  engine::Ref<GUIKavraFont> m_Describe;
  engine::Ref<GUIMenuTap_Manager> m_MenuTap;
  engine::Ref<engine::Grid> m_Grid;
  std::vector<engine::Ref<engine::GameObject>> m_Slots;
  BOOST_DESCRIBE_CLASS(GUIGeneralShop_ADBar, (), (m_Sprite, m_Describe, m_MenuTap, m_Grid, m_Slots), (), ())

  static constexpr float kTurnSeconds = 5.0f;

  void Initialize(const std::string& position);
  void Begin();
  void End();
  void Show(int index);
  // Bound in the template: opens the shop tab the banner links to.
  void On_Click();
  void Update() override;

  int CurrentIndex() const;
  const std::vector<const DBC_Store_Notice*>& Datas() const { return m_Datas; }
  bool IsStart() const { return m_IsStart; }

 private:
  void Select(int index);
  std::vector<const DBC_Store_Notice*> m_Datas;
  bool m_IsStart = false;
  float m_StartTime = 0;
};

class GUIGeneralShop_CommonSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> m_SoldOut, m_HotMark, m_NewMark, m_SaleMark, m_MileageMark, m_Special;
  engine::Ref<GUIDoubleSprBtn> m_Btns;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<engine::Sprite> m_ItemBG, m_GoodsType;
  engine::Ref<engine::TextureWidget> m_Icon;
  engine::Ref<GUIKavraFont> m_SpecialScript, m_Title, m_ContextScript, m_LimitCount, m_Cost, m_RemainLabel;
  BOOST_DESCRIBE_CLASS(GUIGeneralShop_CommonSlot, (),
                       (m_SoldOut, m_HotMark, m_NewMark, m_SaleMark, m_MileageMark, m_Special, m_Btns, m_Grid,
                        m_ItemBG, m_GoodsType, m_Icon, m_SpecialScript, m_Title, m_ContextScript, m_LimitCount, m_Cost,
                        m_RemainLabel),
                       (), ())

  // [goods id, bought count, seconds left until the next free purchase].
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  virtual void TimeUpdate() {}
  virtual void LimitSetting(int32_t acc, int32_t character, int32_t mon, int32_t free, int32_t freeTime,
                            int32_t goodsType);
  virtual void Show();
  // Bound in the template.
  virtual void On_Buy();
  virtual void On_FreeBuy();
  void MoveStore();
  void Update() override;

  int32_t GoodsId() const { return m_Data; }
  int32_t BuyMaxCount() const { return m_BuyMaxCount; }
  bool IsShowTime() const { return m_ShowTime; }

 protected:
  void MarkSetting(bool isNew, bool isHot, bool isSale, bool isMileage);
  void Relayout();
  void SetFreeFace(bool free);
  int32_t m_Data = 0;
  int32_t m_BuyCount = 0;
  int32_t m_BuyMaxCount = 0;
  int32_t m_RemainTime = 0;
  float m_StartTime = 0;
  float m_ElapsedTime = 0;
  bool m_ShowTime = false;
};

class GUIGeneralShop_HitSlot : public GUIGeneralShop_CommonSlot {
 public:
  BOOST_DESCRIBE_CLASS(GUIGeneralShop_HitSlot, (GUIGeneralShop_CommonSlot), (), (), ())
  void TimeUpdate() override;
  void LimitSetting(int32_t acc, int32_t character, int32_t mon, int32_t free, int32_t freeTime,
                    int32_t goodsType) override;
};

class GUIShopWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // The parameter list [tab] (a number) opens on that tab; the typed show
  // comes to the same code.
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  // Shows the shop on `tab` (equipment for a value outside the tabs).
  static GUIShopWindow* ShowTab(Type_ShopTab tab);

  // Selects the tab of the category (a Type_ShopTab value).
  void UpdateData(int32_t category);
  using GUIWindow::UpdateData;
  // Rebinds the rows, keeping the scroll position, when the goods is listed.
  void UpdateSlot(int32_t id);

  Type_ShopTab Category() const { return m_Category; }
  const std::vector<int32_t>& GeneralItems() const { return m_GeneralItems; }
  GUIGeneralShop_ADBar* ADLeft() const { return m_ADLeft.Get(); }
  GUIGeneralShop_ADBar* ADRight() const { return m_ADRight.Get(); }

 private:
  bool CachingTable();
  // What a show does after the base show: `banners` starts the banner bars.
  void Begin(Type_ShopTab tab, bool banners);
  void UpdateTab(int index);
  void GoodsScrollViewUpdateItem(engine::GameObject* row, int wrapIndex, int dataIndex);

  engine::Ref<GUIScrollView> m_ScrollViewGoods;
  engine::Ref<GUIMenuTap_Manager> m_TabCtrl;
  std::shared_ptr<ObjectArray> m_MenuTabData;
  engine::Ref<GUIGeneralShop_ADBar> m_ADLeft, m_ADRight;
  std::vector<int32_t> m_GeneralItems;
  float m_OpenedTime = 0;
  std::map<Type_ShopTab, std::vector<const DBC_Store_Goods*>> m_Caching;
  std::vector<const DBC_Store_Inapp*> m_CachingInApp;
  Type_ShopTab m_Category = Type_ShopTab::Equip;
  bool m_Cached = false;
};
