/*
 * Runs the three NPC shops, which share one window base and one part and differ in title, panel,
 * row prefab and currency. ShowGoods opens the shop's window and hands the product ids to the
 * part's Begin, which sets up the panel and fills the scroll list; each row looks its product up
 * by id. A purchase goes from On_Buy through the question box to Send, which checks room and
 * balance, and on to Buy. The answer comes back in OnBought, which finds the window by currency
 * and refreshes the list.
 */
#include "ui/forge/GUINpcShopWindow.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_NPC_ShopSecret.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIParam.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

using GDrawSupport::Shown;
using GDrawSupport::Text;
using GDrawSupport::Balance;
// The shop window of a currency: oriharcon the adamantium shop, relic pieces
// the relic-box shop, gold the secret shop.
GUINpcShopWindow* WindowOf(Type_Price currency) {
  // Gives null for other currencies and without a GUIMgr, so callers test the result before use.
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return nullptr;
  switch (currency) {
    case Type_Price::Oriharcon: return ui->GetUI<GUINpcShopAdamantiumWindow>();
    case Type_Price::RelicBoxPiece: return ui->GetUI<GUINpcShopLegacyWindow>();
    case Type_Price::Gold: return ui->GetUI<GUINpcShopSecretWindow>();
    default: return nullptr;
  }
}
std::string UIText(Type_UIGameString id) { return GDrawSupport::UIText(id); }

}  // namespace

// ---------------------------------------------------------------- the part

void GUINpcShop_BaseFrm::SetNpcTarget(int32_t index) {
  m_TargetIndex = index;
  LoadData(index);
}

// The type must be stored before UpdateResource, which switches on it. The panel number picks both
// the switcher's entry and the row prefab, so the two have to keep the same order: 0 adamantium, 1
// relic box, 2 secret shop. A wrong type leaves -1, which skips the prefab change.
void GUINpcShop_BaseFrm::Begin(Type_NPC shop, std::vector<int32_t> products, int32_t secondsLeft) {
  m_Type = shop;
  int panel = -1;
  switch (m_Type) {
    case Type_NPC::NPC_RelictBox:
      Text(m_Title, UIText(Type_UIGameString::NPCStore_RelictBox));
      panel = 1;
      break;
    case Type_NPC::NPC_SecretShop:
      Text(m_Title, UIText(Type_UIGameString::NPCStore_SecretShop));
      panel = 2;
      break;
    case Type_NPC::NPC_Adamantium:
      Text(m_Title, UIText(Type_UIGameString::NPCStore_Adamantium));
      panel = 0;
      break;
    default: GLog::LogWarning("Wrong Type come in"); break;
  }
  ChangeState(Type_NpcState::State01, 2.0f);
  // A new show starts at the top; UpdateScroll then sets Stay, so a refresh after a purchase keeps
  // the player's place in the list.
  m_ScrollType = TypeScollReset::Top;
  if (GUIObject_Switcher* switcher = m_Switcher.Get()) switcher->Active(panel);
  // The secret list's time left before its first display: the count-down
  // never shows the time of a show before (or of none).
  m_RecvTime = secondsLeft;
  UpdateResource(0);
  if (auto* paths = gameObject()->GetComponentInChildren<GPrefabPathCollector>(true); paths && panel >= 0)
    if (GUIScrollView* list = m_Scroll.Get()) {
      // The list is closed before its path changes, so that the fill below starts with the new
      // shop's row prefab.
      list->onClose();
      list->OverridePath(paths->GetPath(static_cast<GPrefabPathCollector::eOrder>(panel)));
    }
  m_Datas = std::move(products);
  if (m_Type == Type_NPC::NPC_SecretShop) m_Timmer.Start(static_cast<float>(m_RecvTime));
  UpdateScroll();
}

// The cast drops the fraction, so 59.9 seconds left read as 59, and a negative rest becomes 0.
int32_t GUINpcShop_BaseFrm::RemainSeconds() {
  // The reset count-down stops at 0:00.
  return std::max(0, static_cast<int32_t>(m_Timmer.CalcLeftTime()));
}

// Begin starts the timer for the secret shop alone, so the other two shops leave here without
// touching the count-down text.
void GUINpcShop_BaseFrm::onUpdate() {
  GUIStateMessenger::onUpdate();
  if (!IsVisible() || !m_Timmer.IsStart()) return;
  Text(m_TimmerRemain, GGameConst::ToTimebySecond(RemainSeconds()));
}

void GUINpcShop_BaseFrm::onClose() {
  GUIStateMessenger::onClose();
  if (GUIObject_Switcher* switcher = m_Switcher.Get()) switcher->Active(-1);
  m_Timmer.Stop();
}

// A count of 0 means "read the balance", not "show zero": with 250 pieces owned, 0 shows 250,
// while 180 shows 180. The secret shop has no balance text, so 0 writes the received time there
// and other counts change nothing.
void GUINpcShop_BaseFrm::UpdateResource(int32_t count) {
  switch (m_Type) {
    case Type_NPC::NPC_RelictBox:
      Text(m_LegacyCnt, GGameConst::TostringByGold(count == 0 ? Balance(Type_Price::RelicBoxPiece) : count));
      break;
    case Type_NPC::NPC_Adamantium:
      Text(m_OriharconCnt, GGameConst::TostringByGold(count == 0 ? Balance(Type_Price::Oriharcon) : count));
      break;
    case Type_NPC::NPC_SecretShop:
      if (count == 0) Text(m_TimmerRemain, GGameConst::ToTimebySecond(m_RecvTime));
      break;
    default: GLog::LogWarning("Wrong Type come in"); break;
  }
}

// With no products the scroll view is left as it is, and a pending reset to the top waits for the
// next fill.
void GUINpcShop_BaseFrm::UpdateScroll() {
  if (m_Datas.empty()) return;
  if (GUIScrollView* list = m_Scroll.Get())
    list->SetScrollItem(static_cast<int>(m_Datas.size()),
                        [this](engine::GameObject* row, int w, int i) { ChangeScroll(row, w, i); }, m_ScrollType, 0);
  m_ScrollType = TypeScollReset::Stay;
}

void GUINpcShop_BaseFrm::UpdateData() {
  GUIStateMessenger::UpdateData();
  UpdateScroll();
}

// Hands the row its product id and the number bought so far, in that order. The secret shop's slot
// reads both, the currency slot just the id. Without a shop manager the number is 0.
void GUINpcShop_BaseFrm::ChangeScroll(engine::GameObject* row, int, int index) {
  if (index < 0 || index >= static_cast<int>(m_Datas.size())) return;
  if (!row) return GLog::LogWarning("Scroll Obj is Null");
  auto* item = row->GetComponentInChildren<GUIScrollViewItemBase>(true);
  if (!item) return GLog::LogWarning("Scroll Item is Empty");
  const int32_t id = m_Datas[static_cast<size_t>(index)];
  GShopMgr* shop = GShopMgr::Get();
  item->SetValue(ObjectArray{id, shop ? shop->GetBuyCount(id) : 0});
}

// ---------------------------------------------------------------- rows

bool GUINpcShop_SlotBase::Lookup() {
  m_TableData = DBC_NPC_ShopSecret::GetById(m_Data);
  if (!m_TableData) {
    GLog::LogWarning("DBC_NPC_ShopAdamantium does not exit Id : {0}", m_Data);
    return false;
  }
  m_Item = DBC_Item::GetById(m_TableData->ItemID);
  if (!m_Item) {
    GLog::LogWarning("DBC_Item does not exit Id : {0}", m_TableData->ItemID);
    return false;
  }
  return true;
}

// DEFAULT_KEY marks a row that holds no icon yet. A row filled again with another product updates
// the icon it has instead of taking a second one.
void GUINpcShop_SlotBase::ShowIcon(int32_t count) {
  GItemIconMgr* icons = GItemIconMgr::Get();
  if (!icons || !m_TableData) return;
  if (m_ItemSlotId == GItemIconMgr::DEFAULT_KEY)
    m_ItemSlotId = icons->AllocIcon(m_TableData->ItemID, GItemSlotType::Medium, m_SlotDummy.Get(), count);
  else
    icons->UpdateIcon(m_TableData->ItemID, m_ItemSlotId, count);
}

// More than a query: when it returns false it has already opened the "inventory full" box, so the
// caller just returns.
bool GUINpcShop_SlotBase::HasRoom() const {
  GItemMgr* items = GItemMgr::Get();
  if (items && m_Item && items->GetInventoryFreeSlot(m_Item) > 0) return true;
  GDrawSupport::OkBox(Type_UIGameString::Confirm, UIText(Type_UIGameString::NPCStore_PopUp_InventoryFull));
  return false;
}

// Room and balance are not checked until the player agrees, in Send. The callback holds a Ref
// because the row may be gone by the time the box is answered.
void GUINpcShop_SlotBase::On_Buy() {
  const std::string title = m_Title.Get() ? m_Title->GetText() : std::string();
  const engine::Ref<GUINpcShop_SlotBase> self(this);
  GDrawSupport::AskBox(Type_UIGameString::Warning, GFormat::Format(UIText(Type_UIGameString::NPCStore_PopUp_Buy), title),
                       [self] {
                         if (self) self->Send();
                       });
}

// Sends without further checks, so Send must have made them. The answer arrives later through one
// of two callbacks, and both test that the row still exists.
void GUINpcShop_SlotBase::Buy() {
  const engine::Ref<GUINpcShop_SlotBase> self(this);
  if (GShopMgr* shop = GShopMgr::Get())
    shop->Send_NpcBuyItem(
        m_Data,
        [self](const std::any& answer) {
          if (self) self->OnBought(answer);
        },
        [self](int32_t code) {
          if (self) self->Recv_Failed(code);
        });
}

// The code is not looked at: each refusal shows the same server error.
void GUINpcShop_SlotBase::Recv_Failed(int32_t) {
  GDrawSupport::OkBox(Type_UIGameString::Title_Notice, UIText(Type_UIGameString::Error_ServerError));
}

// Resetting the key makes a second call harmless and lets ShowIcon take a new icon when the row is
// used again.
void GUINpcShop_SlotBase::OnFree() {
  if (GItemIconMgr* icons = GItemIconMgr::Get(); icons && m_ItemSlotId != GItemIconMgr::DEFAULT_KEY)
    icons->FreeIcon(m_ItemSlotId);
  m_ItemSlotId = GItemIconMgr::DEFAULT_KEY;
}

// The price starts at the largest int32, so until Show has read the real one, Send finds any lower
// balance too small. The bought count is taken just when exactly two values come.
void GUINpcShop_SecretSlot::SetValue(const ObjectArray& Param) {
  if (Param.empty()) return;
  m_ReqCount = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  if (GUIParam::ToInt64(Param[0], value)) m_Data = static_cast<int32_t>(value);
  if (Param.size() == 2 && GUIParam::ToInt64(Param[1], value)) m_BuyCount = static_cast<int32_t>(value);
  Show();
}

void GUINpcShop_SecretSlot::Show() {
  // Cleared first, because a reused row could still carry the sold-out mark of its former product.
  Shown(m_Block, false);
  if (!Lookup()) return;
  const DBC_NPC_ShopSecret& row = *m_TableData;
  m_ReqCount = row.PriceCount;
  Text(m_NoticeScript, row.NoticeScript());
  if (m_LimitCount.Get()) {
    struct Limit {
      int32_t value;
      Type_UIGameString text;
    };
    const Limit limits[] = {{row.MonthlyLimit, Type_UIGameString::NPCStore_SecretShop_LimitMonthly},
                            {row.CharLimit, Type_UIGameString::NPCStore_SecretShop_LimitChar},
                            {row.AccountLimit, Type_UIGameString::NPCStore_SecretShop_LimitAccount}};
    Shown(m_LimitCount, false);
    // The first limit that is not 0 decides, in the order monthly, character, account; later ones
    // are not looked at. With limits 0, 3 and 5 and 2 bought, the character text shows 2 of 3; at
    // 3 bought the block appears and the label stays hidden. With no limit set, both stay off.
    for (const Limit& limit : limits) {
      if (limit.value == 0) continue;
      // Sold out once the records reach the limit (the server enforces it).
      if (m_BuyCount >= limit.value) {
        Shown(m_Block, true);
      } else {
        Shown(m_LimitCount, true);
        m_LimitCount->SetText(limit.text, m_BuyCount, limit.value);
      }
      break;
    }
  }
  // The row templates come in two kinds: one with a dummy that takes a pooled item icon with its
  // count, and one with its own frame and texture, filled from the shop row's names.
  if (m_SlotDummy.Get()) {
    ShowIcon(row.ItemCount);
  } else {
    if (engine::Sprite* frame = m_BG.Get()) frame->SetSpriteName(row.IconFrame);
    GUITextureUtil::SetItemIcon(m_Icon.Get(), row.IconName, m_Item->ItemType);
  }
  Text(m_GradeExplain, row.DetailScript());
  Text(m_Title, row.ProductName());
  Text(m_Context, m_Item->Script());
  Text(m_Cost, std::to_string(row.PriceCount));
}

// Room is checked before the balance, so a player short of both sees the inventory message. A
// shortage of gold offers the way to the gold shop, while the other two currencies just get a
// notice.
void GUINpcShop_SecretSlot::Send() {
  if (!m_TableData || !HasRoom()) return;
  const auto price = static_cast<Type_Price>(m_TableData->PriceType);
  if (Balance(price) < m_ReqCount) {
    switch (price) {
      case Type_Price::Oriharcon:
        GDrawSupport::OkBox(Type_UIGameString::Confirm, UIText(Type_UIGameString::NPCStore_PopUp_ShortageOrichalcon));
        return;
      case Type_Price::RelicBoxPiece:
        GDrawSupport::OkBox(Type_UIGameString::Confirm, UIText(Type_UIGameString::NPCStore_PopUp_ShortageRelic));
        return;
      case Type_Price::Gold:
        GDrawSupport::AskBox(Type_UIGameString::Warning, UIText(Type_UIGameString::NPCStore_PopUp_ShortageGold),
                             [] { GCUtil::MoveShop(Type_ShopTab::Gold); });
        return;
      default: break;  // sent; the server decides
    }
  }
  const engine::Ref<GUINpcShop_SecretSlot> self(this);
  if (GItemMgr* items = GItemMgr::Get()) {
    // The old action has to be removed before m_UpdateCost is overwritten, since it is what
    // identifies the registration. Otherwise a second purchase before the bag changes would leave
    // the first action registered.
    items->RemoveRefreshAction(m_UpdateCost);
    m_UpdateCost = engine::Action([self] {
      if (self) self->UpdateCost();
    });
    items->AddRefreshAction(m_UpdateCost);
  }
  Buy();
}

// Runs on the first bag change after a purchase, shows the balance as it is then, and takes itself
// off the list again, so later bag changes do not call it.
void GUINpcShop_SecretSlot::UpdateCost() {
  const auto price = m_TableData ? static_cast<Type_Price>(m_TableData->PriceType) : Type_Price::None;
  if (GUINpcShopWindow* wnd = WindowOf(price)) wnd->UpdateGoods(Balance(price));
  if (GItemMgr* items = GItemMgr::Get()) items->RemoveRefreshAction(m_UpdateCost);
}

// If the shop's window is not there, nothing is updated and no box opens. The list is refreshed
// before the answer is read, so the other rows follow even when the answer has the wrong type.
void GUINpcShop_SecretSlot::OnBought(const std::any& answer) {
  const auto price = m_TableData ? static_cast<Type_Price>(m_TableData->PriceType) : Type_Price::None;
  GUINpcShopWindow* wnd = WindowOf(price);
  if (!wnd) return;
  if (GUINpcShop_BaseFrm* part = wnd->Script()) part->UpdateData();
  const auto* record = std::any_cast<NDNpcShopBuy>(&answer);
  if (!record) return GLog::LogWarning("NDNpcShopBuy cast Faield");
  // Rows are reused by the scroll list, so this one may show another product by now; the count
  // must not be written to it then.
  if (record->ShopId != m_Data) return GLog::LogWarning("NDNpcShopBuy Id Is not correct. Id :{0}, {1}", record->ShopId, m_Data);
  m_BuyCount = record->Count;
  Show();
  GDrawSupport::OkBox(Type_UIGameString::Confirm, UIText(Type_UIGameString::NPCStore_PopUp_AcceptBuy));
}

void GUINpcShop_SecretSlot::OnFree() {
  GUITextureUtil::FreeIcon(m_Icon.Get());
  GUINpcShop_SlotBase::OnFree();
}

// Takes just the id: these shops show no purchase limits, so the bought count passed along is
// ignored.
void GUINpcShop_CurrencySlot::SetValue(const ObjectArray& Param) {
  if (Param.empty()) return;
  int64_t value = 0;
  if (GUIParam::ToInt64(Param[0], value)) m_Data = static_cast<int32_t>(value);
  Show();
}

// Draws name and text from the item row, where the secret slot takes its title from the shop row,
// and gives the icon a fixed count of 1.
void GUINpcShop_CurrencySlot::Show() {
  if (!Lookup()) return;
  m_ReqCount = m_TableData->PriceCount;
  ShowIcon(1);
  Text(m_Title, m_Item->ItemName());
  Text(m_Context, m_Item->Script());
  Text(m_Cost, std::to_string(m_ReqCount));
}

void GUINpcShop_CurrencySlot::Send() {
  if (!m_TableData || !HasRoom()) return;
  const int32_t balance = Balance(m_Currency);
  if (balance < m_ReqCount) {
    GDrawSupport::OkBox(Type_UIGameString::Confirm,
                        UIText(m_Currency == Type_Price::RelicBoxPiece ? Type_UIGameString::NPCStore_PopUp_ShortageRelic
                                                                       : Type_UIGameString::NPCStore_PopUp_ShortageOrichalcon));
    return;
  }
  // The balance after the purchase is worked out before sending: 500 owned at a price of 120 gives
  // 380. OnBought shows this number, so the label does not depend on whether the real balance has
  // changed by then.
  m_ClientCount = balance - m_ReqCount;
  Buy();
}

// The answer's content is not read; its arrival alone counts as success.
void GUINpcShop_CurrencySlot::OnBought(const std::any&) {
  GUINpcShopWindow* wnd = WindowOf(m_Currency);
  if (!wnd) return;
  if (GUINpcShop_BaseFrm* part = wnd->Script()) part->UpdateData();
  wnd->UpdateGoods(m_ClientCount);  // a predicted 0 shows the real balance
  GDrawSupport::OkBox(Type_UIGameString::Confirm, UIText(Type_UIGameString::NPCStore_PopUp_AcceptBuy));
}

// ---------------------------------------------------------------- windows

void GUINpcShopWindow::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  WindowName = GDrawSupport::UIText(Type_UIGameString::TopBar_ContentsName_Shop);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Shop_Npc_Base"));
  GUIWindow::onCreate();
}

// Looked up on first use and kept. While the part is not found the result is null and the next
// call searches again, so callers test it.
GUINpcShop_BaseFrm* GUINpcShopWindow::Script() {
  if (!m_Script.Get()) m_Script.Reset(GetComponentInChildren<GUINpcShop_BaseFrm>(true));
  return m_Script.Get();
}

// The NPC's data is requested before the base initialisation runs.
void GUINpcShopWindow::onInitialize() {
  if (GUINpcShop_BaseFrm* part = Script()) part->SetNpcTarget(m_NPCINDEX);
  GUIWindow::onInitialize();
}

void GUINpcShopWindow::onShow(const ObjectArray& Param) {
  if (GUINpcShop_BaseFrm* part = Script()) part->ChangeState(Type_NpcState::State01, 2.0f);
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

namespace {
template <class W>
GUINpcShopWindow* OpenGoods(GUIMgr& ui, Type_NPC shop, std::vector<int32_t> products, int32_t secondsLeft) {
  // The base class's onShow is called by name, which bypasses GUINpcShopWindow::onShow. Its steps
  // are repeated here so that Begin can run between the base show and the top bar. Begin gets a
  // copy of the products, as the lambda's own list is const.
  return ui.OpenUI<W>([shop, products = std::move(products), secondsLeft](W& wnd) {
    GUINpcShop_BaseFrm* part = wnd.Script();
    if (part) part->ChangeState(Type_NpcState::State01, 2.0f);
    wnd.GUIWindow::onShow({});
    if (part) part->Begin(shop, products, secondsLeft);
    GCUtil::TopBarCtrl(&wnd);
  });
}
}  // namespace

// Returns null for another NPC type or without a GUIMgr. The pairing of shop and window has to
// agree with WindowOf, or a purchase would refresh the wrong window; a new shop also needs its
// case in Begin and UpdateResource.
GUINpcShopWindow* GUINpcShopWindow::ShowGoods(Type_NPC shop, std::vector<int32_t> products, int32_t secondsLeft) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  switch (shop) {
    case Type_NPC::NPC_RelictBox: return OpenGoods<GUINpcShopLegacyWindow>(*ui, shop, std::move(products), secondsLeft);
    case Type_NPC::NPC_SecretShop: return OpenGoods<GUINpcShopSecretWindow>(*ui, shop, std::move(products), secondsLeft);
    case Type_NPC::NPC_Adamantium:
      return OpenGoods<GUINpcShopAdamantiumWindow>(*ui, shop, std::move(products), secondsLeft);
    default: return nullptr;
  }
}

// Closes this window and reports the key as handled even if there is no GUIMgr to close it.
bool GUINpcShopWindow::onBack() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}

// Passes the count on unchanged, so 0 keeps its special meaning from UpdateResource.
void GUINpcShopWindow::UpdateGoods(int32_t count) {
  if (GUINpcShop_BaseFrm* part = Script()) part->UpdateResource(count);
}
