/*
 * Turns a product id into a filled purchase popup and then into a buy request. SetProduct stores
 * the product, onShow consumes it and copies price, mileage, currency, delivery route and the
 * job's item into members, and On_Buy works from those members alone. On_UseMileage flips the tick
 * that both the shown price and the buy checks depend on. A refusal opens a box whose answer
 * arrives after the popup has closed, so the callbacks carry their own route or a reference to the
 * part.
 */
#include "ui/forge/GUIShopPopUpWindow.h"

#include <algorithm>
#include <utility>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/tables/DBC_StoreProduct.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/tables/DBC_Store_Inapp.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/social/GShopMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/forge/GDrawSupport.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/menu/GUIMenuWindow.h"
#include "ui/social/GUISocialMainWindow.h"
#include "world/avatar/GAvatar.h"

namespace {

using GDrawSupport::Shown;
using GDrawSupport::Text;
using GDrawSupport::Balance;
// Shortage text for the currencies that MoveStore can lead to; another type gets the placeholder
// text. A currency added here needs its case in MoveStore too, or confirming the box only logs a
// warning.
std::string PriceMessage(Type_Price type) {
  switch (type) {
    case Type_Price::Gold: return GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_ShortageGold);
    case Type_Price::Crystal: return GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_ShortageCrystal);
    case Type_Price::Dena: return GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_ShortageDena);
    case Type_Price::FriendshipMedal: return GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_ShortageMedal);
    case Type_Price::DarkStone: return GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_ShortageDark);
    default: return "[ TempUIStr ] 재화가 부족합니다.";
  }
}

}  // namespace

// Taking the product empties m_Next, so one SetProduct serves one show and a later show without a
// product cannot reopen the previous one. The tick and m_ItemId are reset before the table lookup,
// so neither carries over from the last product.
void GUIGeneralShop_PopUp::onShow(const ObjectArray& Param) {
  if (!m_Next) return;
  const Product next = *std::exchange(m_Next, std::nullopt);
  GUIWndBase::onShow(Param);
  m_MileageOn = false;
  Shown(m_MileageSelected, false);
  m_Id = next.id;
  m_FreePass = next.freePass;
  m_ItemId = 0;
  const DBC_StoreProduct product = DBC_StoreProduct::Find(m_Id);
  if (!product) return;
  Shown(m_GeneralBuyBtn, product.goods != nullptr);
  Shown(m_InAppBtn, product.goods == nullptr);
  // Goods and in-app rows are different types with the same column names, so one generic lambda
  // reads both. The members it fills are what On_Buy checks later.
  auto read = [&](const auto& row) {
    m_PriceCount = row.PriceCount;
    m_MileageCount = row.MileageAble;
    Text(m_Title, row.ProductName());
    m_PriceType = static_cast<Type_Price>(row.PriceType);
    m_ProvideType = static_cast<Type_ProvideRoute>(row.ProvideRoute);
    const GPlayerData* avatar = GAvatar::FindPlayerData();
    // The item differs by job. Without player data the job counts as 0, which logs the warning and
    // leaves m_ItemId at 0; that value then goes to CheckSlot.
    switch (avatar ? avatar->Job : 0) {
      case 1: m_ItemId = row.ItemID01_Warrior; break;
      case 2: m_ItemId = row.ItemID01_Magician; break;
      case 3: m_ItemId = row.ItemID01_Assassin; break;
      default: GLog::LogWarning("Job is not correct"); break;
    }
  };
  if (product.goods) read(*product.goods);
  else read(*product.inapp);
  // A free purchase hides the price and the mileage choice, matching On_Buy, which skips the
  // balance checks when m_FreePass is set.
  if (m_FreePass) {
    Shown(m_GoodsDescribe, false);
    Shown(m_FreeDescribe, true);
    Shown(m_UseMileage, false);
  } else {
    Shown(m_GoodsDescribe, true);
    Shown(m_FreeDescribe, false);
    if (const DBC_Type_Price* price = DBC_Type_Price::GetById(m_PriceType)) {
      if (engine::Sprite* icon = m_CostIcon.Get()) icon->SetSpriteName(price->Icon);
    } else {
      GLog::LogWarning("Type_Price is wrong. {0}", static_cast<int32_t>(m_PriceType));
    }
    Text(m_Cost, GGameConst::TostringByGold(m_PriceCount));
    Shown(m_UseMileage, m_MileageCount != 0);
    if (m_MileageCount != 0) UpdateMileage(false);
  }
  if (engine::Grid* grid = m_Grid.Get()) grid->Reposition();
}

// The shown price stops at 0: a price of 500 with 120 mileage shows 380, while 600 mileage shows 0
// and not -100.
void GUIGeneralShop_PopUp::UpdateMileage(bool on) {
  Text(m_MileageCost, std::to_string(m_MileageCount));
  Text(m_Cost, std::to_string(on ? std::max(0, m_PriceCount - m_MileageCount) : m_PriceCount));
}

void GUIGeneralShop_PopUp::On_UseMileage() {
  m_MileageOn = !m_MileageOn;
  Shown(m_MileageSelected, m_MileageOn);
  UpdateMileage(m_MileageOn);
}

void GUIGeneralShop_PopUp::ClosePopup() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIShopPopUpWindow>(false);
}

// The popup closes before any check, so each box opens without it. The members are still read
// afterwards, therefore closing must not destroy this part while the method runs.
void GUIGeneralShop_PopUp::On_Buy() {
  ClosePopup();
  GShopMgr* shop = GShopMgr::Get();
  if (!shop) return;
  const Type_ProvideRoute route = m_ProvideType;
  switch (shop->CheckSlot(route, m_ItemId)) {
    case GShopMgr::eError::ItemSlotNotEnough:
    case GShopMgr::eError::CardSlotNotEnough: {
      // Both full-inventory results share this branch; asking CheckSlot again only picks the card
      // or the item text. The callback captures the route by value and needs nothing from the
      // popup.
      const bool cards = shop->CheckSlot(route, m_ItemId) == GShopMgr::eError::CardSlotNotEnough;
      GDrawSupport::AskBox(Type_UIGameString::Confirm,
                           GDrawSupport::UIText(cards ? Type_UIGameString::Shop_PopUp_CardInventoryFull
                                                      : Type_UIGameString::Shop_PopUp_InventoryFull),
                           [route] { GShopMgr::MoveToInvenForExtension(route); });
      return;
    }
    default: break;
  }
  const bool mileage = m_MileageOn && m_MileageCount != 0;
  if (!m_FreePass) {
    const int32_t balance = Balance(m_PriceType);
    bool enough = balance >= m_PriceCount;
    // With mileage, the currency has to cover only the rest of the price. For a price of 500 and
    // 120 mileage, a balance of 380 passes, and then at least 120 mileage must be owned. The
    // mileage is checked only when the currency suffices, so a player short of both is told about
    // the currency.
    if (mileage) {
      enough = balance >= m_PriceCount - m_MileageCount;
      if (enough && Balance(Type_Price::Mileage) < m_MileageCount) {
        GDrawSupport::OkBox(Type_UIGameString::Warning, GDrawSupport::UIText(Type_UIGameString::Shop_PopUp_MileageLack));
        return;
      }
    }
    if (!enough) {
      // The answer can come after the part is gone, so the callback holds a Ref and tests it
      // before calling MoveStore, which reads m_PriceType.
      const engine::Ref<GUIGeneralShop_PopUp> self(this);
      GDrawSupport::AskBox(Type_UIGameString::Warning, PriceMessage(m_PriceType), [self] {
        if (self) self->MoveStore();
      });
      return;
    }
  }
  shop->Send_ShopBuyItem(m_Id, true, mileage);
}

// Gold, crystal and dena open their own shop tab, while medals and dark stones lead to a tab of
// the social or card deck window.
void GUIGeneralShop_PopUp::MoveStore() {
  GShopMgr* shop = GShopMgr::Get();
  switch (m_PriceType) {
    case Type_Price::Gold:
      if (shop) shop->ShowShop(Type_ShopTab::Gold);
      break;
    case Type_Price::Crystal:
      if (shop) shop->ShowShop(Type_ShopTab::Crystal);
      break;
    case Type_Price::Dena:
      if (shop) shop->ShowShop(Type_ShopTab::Dena);
      break;
    case Type_Price::FriendshipMedal:
      if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUISocialMainWindow>({static_cast<int32_t>(GUIMenuWindow::eIndex::Second)});
      break;
    case Type_Price::DarkStone:
      if (GUIMgr* ui = GUIMgr::Get())
        ui->ShowUI<GUICardDeck_MainWindow>({static_cast<int32_t>(GUIMenuWindow::eIndex::Sixth)});
      break;
    default: GLog::LogWarning("No Cost????????????"); break;
  }
}

void GUIGeneralShop_PopUp::On_InApp() {
  ClosePopup();
  GDrawSupport::OkBox(Type_UIGameString::Confirm, "[ TempUIStr ] 인앱결제");
}

void GUIGeneralShop_PopUp::On_Close() { ClosePopup(); }

// The product has to be set before onShow, since the part's onShow returns at once while m_Next is
// empty.
void GUIShopPopUpWindow::Begin(int32_t productId, bool freePass) {
  if (GUIGeneralShop_PopUp* part = GetChildWnd<GUIGeneralShop_PopUp>()) part->SetProduct(productId, freePass);
  onShow({});
}

void GUIShopPopUpWindow::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Shop_MessageBox"));
  GUIWindow::onCreate();
}

bool GUIShopPopUpWindow::onBack() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}
