#pragma once
// The three NPC shops (relic boxes for relic-box pieces, adamantium for
// oriharcon, and the secret shop whose rotating list the server resets): one
// window layout whose content part is the keeper's talk panel, with the
// shop's title, the balance of its currency or the secret list's reset
// count-down (stopping at 0:00), and a recycled list of goods. Buying asks a
// confirmation, checks the bag's room and the balance, and sends NPC_SHOP_BUY
// through the shop model; a secret goods shows sold out once its records
// reach its limit.

#include <boost/describe/class.hpp>

#include <limits>
#include <vector>

#include "core/GTimer.h"
#include "engine/Delegate.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_Price.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/hud/GUIStateMessenger.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_Item;
class DBC_NPC_ShopSecret;
class GUIKavraFont;
class GUIObject_Switcher;
class GUIScrollView;
namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine

class GUINpcShop_BaseFrm : public GUIStateMessenger {
 public:
  engine::Ref<GUIScrollView> m_Scroll;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIObject_Switcher> m_Switcher;
  engine::Ref<GUIKavraFont> m_OriharconCnt, m_LegacyCnt, m_TimmerRemain;
  BOOST_DESCRIBE_CLASS(GUINpcShop_BaseFrm, (), (m_Scroll, m_Title, m_Switcher, m_OriharconCnt, m_LegacyCnt, m_TimmerRemain),
                       (), ())

  // Shows the goods of the NPC's shop: `products` in that order, the secret
  // list counting down from `secondsLeft`.
  void Begin(Type_NPC shop, std::vector<int32_t> products, int32_t secondsLeft);
  void onClose() override;
  void onUpdate() override;
  virtual void ChangeScroll(engine::GameObject* row, int wrapIndex, int index);

  void SetNpcTarget(int32_t index);
  // A balance for the resource display; 0 reads the player's current balance.
  void UpdateResource(int32_t count);
  // Rebinds the rows in place.
  void UpdateData() override;

  Type_NPC Kind() const { return m_Type; }
  const std::vector<int32_t>& Datas() const { return m_Datas; }

 private:
  void UpdateScroll();
  int32_t RemainSeconds();

  GTimer m_Timmer;
  std::vector<int32_t> m_Datas;
  TypeScollReset m_ScrollType = TypeScollReset::Top;
  Type_NPC m_Type = Type_NPC::None;
  int32_t m_RecvTime = 10000;
};

class GUINpcShop_SlotBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> m_SlotDummy;
  engine::Ref<GUIKavraFont> m_Title, m_Context, m_Cost;
  BOOST_DESCRIBE_CLASS(GUINpcShop_SlotBase, (), (m_SlotDummy, m_Title, m_Context, m_Cost), (), ())

  void OnFree() override;
  // Bound in the template: asks, then sends.
  void On_Buy();
  virtual void Send() = 0;
  int32_t GoodsId() const { return m_Data; }

 protected:
  // The goods row and its item, with the two warnings; false without either.
  bool Lookup();
  // The bag's room for the item; the box when it has none.
  bool HasRoom() const;
  void ShowIcon(int32_t count);
  // NPC_SHOP_BUY through the shop model; the answer reaches OnBought or the refusal box.
  void Buy();
  virtual void OnBought(const std::any& answer) = 0;
  void Recv_Failed(int32_t code);

  int m_ItemSlotId = GItemIconMgr::DEFAULT_KEY;
  const DBC_Item* m_Item = nullptr;
  const DBC_NPC_ShopSecret* m_TableData = nullptr;
  int32_t m_Data = 0;
};

class GUINpcShop_SecretSlot : public GUINpcShop_SlotBase {
 public:
  engine::Ref<engine::Sprite> m_BG;
  engine::Ref<engine::TextureWidget> m_Icon;
  engine::Ref<engine::GameObject> m_Block;
  engine::Ref<GUIKavraFont> m_NoticeScript, m_LimitCount, m_GradeExplain;
  BOOST_DESCRIBE_CLASS(GUINpcShop_SecretSlot, (GUINpcShop_SlotBase),
                       (m_BG, m_Icon, m_Block, m_NoticeScript, m_LimitCount, m_GradeExplain), (), ())

  // [goods id, bought count].
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void Show();
  void Send() override;

  int32_t BuyCount() const { return m_BuyCount; }

 private:
  void UpdateCost();
  void OnBought(const std::any& answer) override;
  int32_t m_ReqCount = std::numeric_limits<int32_t>::max();
  int32_t m_BuyCount = 0;
  engine::Action m_UpdateCost;
};

class GUINpcShop_CurrencySlot : public GUINpcShop_SlotBase {
 public:
  BOOST_DESCRIBE_CLASS(GUINpcShop_CurrencySlot, (GUINpcShop_SlotBase), (), (), ())

  // [goods id] (a bought count after it is not used).
  void SetValue(const ObjectArray& Param) override;
  void Show();
  void Send() override;

 protected:
  explicit GUINpcShop_CurrencySlot(Type_Price currency) : m_Currency(currency) {}

 private:
  void OnBought(const std::any& answer) override;
  Type_Price m_Currency;
  int32_t m_ReqCount = 100000000;
  int32_t m_ClientCount = 0;
};

class GUINpcShop_LegacySlot : public GUINpcShop_CurrencySlot {
 public:
  GUINpcShop_LegacySlot() : GUINpcShop_CurrencySlot(Type_Price::RelicBoxPiece) {}
  BOOST_DESCRIBE_CLASS(GUINpcShop_LegacySlot, (GUINpcShop_CurrencySlot), (), (), ())
};

class GUINpcShop_AdamantiumSlot : public GUINpcShop_CurrencySlot {
 public:
  GUINpcShop_AdamantiumSlot() : GUINpcShop_CurrencySlot(Type_Price::Oriharcon) {}
  BOOST_DESCRIBE_CLASS(GUINpcShop_AdamantiumSlot, (GUINpcShop_CurrencySlot), (), (), ())
};

class GUINpcShopWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // The goods come with the typed show (ShowGoods); a show by a parameter
  // list shows the window as it was.
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void UpdateGoods(int32_t count);
  GUINpcShop_BaseFrm* Script();

  // Shows the shop window of the NPC's kind with its goods; a kind without a
  // shop window shows nothing (null).
  static GUINpcShopWindow* ShowGoods(Type_NPC shop, std::vector<int32_t> products, int32_t secondsLeft);

 protected:
  explicit GUINpcShopWindow(int32_t npc) : m_NPCINDEX(npc) {}

 private:
  engine::Ref<GUINpcShop_BaseFrm> m_Script;
  int32_t m_NPCINDEX;
};

class GUINpcShopLegacyWindow : public GUINpcShopWindow {
 public:
  GUINpcShopLegacyWindow() : GUINpcShopWindow(50002) {}
};
class GUINpcShopSecretWindow : public GUINpcShopWindow {
 public:
  GUINpcShopSecretWindow() : GUINpcShopWindow(50003) {}
};
class GUINpcShopAdamantiumWindow : public GUINpcShopWindow {
 public:
  GUINpcShopAdamantiumWindow() : GUINpcShopWindow(50004) {}
};
