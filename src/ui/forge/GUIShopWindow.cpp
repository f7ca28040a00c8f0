/*
 * Runs the general shop: a tabbed goods list with two turning banners, each row leading to the
 * purchase popup. onInitialize caches the table rows of the platform's column and wires the tabs;
 * Begin then records the opening time, picks a tab and starts the banners. A tab change collects
 * the product ids in m_GeneralItems, and the scroll list calls back to fill each row through
 * SetValue, which resets the row and draws price, marks and limits. Countdowns are kept as a
 * number of seconds plus the moment it was taken, so m_OpenedTime must be set before rows are
 * filled.
 */
#include "ui/forge/GUIShopWindow.h"

#include <cmath>

#include "account/GDPCtrl.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/tables/DBC_StoreProduct.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/tables/DBC_Store_Inapp.h"
#include "masterdata/tables/DBC_Store_Notice.h"
#include "masterdata/types/Type_Goods.h"
#include "player/social/GShopMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/forge/GUIShopPopUpWindow.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/account/GUIAccountInfoWindow.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/framework/GUIParam.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

using GDrawSupport::Shown;
using GDrawSupport::Text;
// The time base of the banner turns, the row countdowns and m_OpenedTime. These are subtracted
// from one another's readings, so they must keep using the same clock.
float Now() { return engine::Time::realtimeSinceStartup(); }

std::string SecondsText(int64_t seconds) {
  return GCUtil::GetTimeBySec(seconds, UITimeType::ToSec, Type_UIGameString{}, false, true);
}
// Whole seconds left until midnight, or 0 when the scheduler is not available.
int64_t UntilMidnight() {
  GTimeScheduler* clock = GTimeScheduler::GetIfSafe();
  return clock ? static_cast<int64_t>(clock->UntilMidnight().TotalSeconds()) : 0;
}

}  // namespace

// Chooses the OS column by which store rows and banners are filtered. The editors read the Android
// rows, so they show the same goods as an Android device. A platform without a column gives
// nullopt; callers then log a warning and leave their lists unfilled.
std::optional<Type_OS> GShopOSColumn() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor: return Type_OS::AOS;
    case engine::RuntimePlatform::OSXPlayer: return Type_OS::IOS;
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------- banners

void GUIGeneralShop_ADBar::Initialize(const std::string& position) {
  const std::optional<Type_OS> os = GShopOSColumn();
  if (!os) return GLog::LogWarning("Not Defined Platform");
  m_Datas = DBC_Store_Notice::Select([&](const DBC_Store_Notice& row) {
    return row.Notice_Pos == position && row.OS == static_cast<int32_t>(*os);
  });
  // Without notices for this position the slots and tabs stay untouched; Begin and Update test for
  // the empty list as well.
  if (m_Datas.empty()) return;
  auto tabs = std::make_shared<ObjectArray>();
  for (size_t i = 0; i < m_Datas.size(); ++i) tabs->push_back(std::to_string(i));
  // Only as many slots stay active as there are notices: with 3 notices, slots 0 to 2 are on and
  // the rest off. The grid is repositioned afterwards to close the gaps.
  for (size_t i = 0; i < m_Slots.size(); ++i)
    if (engine::GameObject* slot = m_Slots[i].Get()) slot->SetActive(i < m_Datas.size());
  if (engine::Grid* grid = m_Grid.Get()) grid->Reposition();
  if (GUIMenuTap_Manager* tabsCtrl = m_MenuTap.Get()) {
    tabsCtrl->SetCurIndex(0);
    tabsCtrl->m_Amount = static_cast<int>(m_Datas.size());
    tabsCtrl->Initialize([this](int i) { Show(i); }, tabs, 0);
  }
}

int GUIGeneralShop_ADBar::CurrentIndex() const { return m_MenuTap.Get() ? m_MenuTap->CurIndex() : 0; }

// Goes through the tab control when there is one, as Show is registered there as its callback and
// the selected tab should match the banner. Without the control the banner is drawn directly.
void GUIGeneralShop_ADBar::Select(int index) {
  if (GUIMenuTap_Manager* tabs = m_MenuTap.Get()) tabs->UpdateData(index);
  else Show(index);
}

// Starts again from the first banner with a full turn ahead. The bar does not turn before this
// call, nor after End.
void GUIGeneralShop_ADBar::Begin() {
  m_IsStart = true;
  m_StartTime = Now();
  if (m_Datas.empty()) return;
  if (GUIMenuTap_Manager* tabs = m_MenuTap.Get()) tabs->SetCurIndex(0);
  Select(0);
}

void GUIGeneralShop_ADBar::End() { m_IsStart = false; }

void GUIGeneralShop_ADBar::Update() {
  if (!m_IsStart || m_Datas.empty()) return;
  if (Now() - m_StartTime <= kTurnSeconds) return;
  // The modulo wraps the last banner to the first: with 3 notices, index 2 gives (2 + 1) % 3 = 0.
  // The clock restarts after the switch, so a long frame causes one turn and not several.
  const int next = (CurrentIndex() + 1) % static_cast<int>(m_Datas.size());
  Select(next);
  m_StartTime = Now();
}

void GUIGeneralShop_ADBar::Show(int index) {
  if (index < 0 || index >= static_cast<int>(m_Datas.size())) return GLog::LogWarning("Out of range. Index : {0}", index);
  const DBC_Store_Notice& row = *m_Datas[static_cast<size_t>(index)];
  if (engine::Sprite* sprite = m_Sprite.Get()) sprite->SetSpriteName(row.Sprite);
  Text(m_Describe, row.Script());
}

void GUIGeneralShop_ADBar::On_Click() {
  const int index = CurrentIndex();
  // CurrentIndex falls back to 0, which is out of range when there are no notices; this test keeps
  // the lookup below from reading an empty list.
  if (index < 0 || index >= static_cast<int>(m_Datas.size())) return GLog::LogWarning("Out of range. Index : {0}", index);
  if (GShopMgr* shop = GShopMgr::Get()) shop->ShowShop(static_cast<Type_ShopTab>(m_Datas[static_cast<size_t>(index)]->LinkedStoreTab));
}

// ---------------------------------------------------------------- rows

void GUIGeneralShop_CommonSlot::SetValue(const ObjectArray& Param) {
  if (Param.empty()) return;
  // A row can be filled again for another product, so everything the previous one may have left is
  // cleared first: counts, clock, labels and the free button. LimitSetting relies on this and
  // mostly switches on what applies.
  m_Data = m_BuyCount = m_BuyMaxCount = m_RemainTime = 0;
  m_StartTime = m_ElapsedTime = 0;
  m_ShowTime = false;
  Shown(m_RemainLabel, false);
  Shown(m_LimitCount, false);
  SetFreeFace(false);
  int64_t value = 0;
  if (GUIParam::ToInt64(Param[0], value)) m_Data = static_cast<int32_t>(value);
  if (Param.size() > 1 && GUIParam::ToInt64(Param[1], value)) m_BuyCount = static_cast<int32_t>(value);
  if (Param.size() > 2) {
    // The window passes the remaining time as a float, which is rounded to the nearest second:
    // 12.6 becomes 13. Other callers may pass an integer.
    if (const auto* f = std::any_cast<float>(&Param[2])) m_RemainTime = static_cast<int32_t>(std::lround(*f));
    else if (GUIParam::ToInt64(Param[2], value)) m_RemainTime = static_cast<int32_t>(value);
  }
  Show();
}

// The double button is active for its paid face and inactive for the free one, hence the inverted
// flag. TimeUpdate reads the same state back.
void GUIGeneralShop_CommonSlot::SetFreeFace(bool free) {
  if (GUIDoubleSprBtn* btn = m_Btns.Get()) btn->SetActive(!free);
}

void GUIGeneralShop_CommonSlot::Relayout() {
  if (engine::Grid* grid = m_Grid.Get()) grid->Reposition();
}

// One generic lambda draws both goods and in-app rows; only the special text comes from a
// different column, so it is passed in. A product id found in neither table leaves the row with
// just its reset state.
void GUIGeneralShop_CommonSlot::Show() {
  const DBC_StoreProduct product = DBC_StoreProduct::Find(m_Data);
  if (!product) return;
  auto show = [&](const auto& row, const std::string& special) {
    GUITextureUtil::SetShopIcon(m_Icon.Get(), row.IconName, 0);
    if (engine::Sprite* frame = m_ItemBG.Get()) frame->SetSpriteName(row.IconFrame);
    MarkSetting(row.NewMark, row.HotMark, row.SaleMark, row.MileageAble > 0);
    // Runs after SetValue has stored m_BuyCount and m_RemainTime, both of which the limit rules
    // read.
    LimitSetting(row.AccountLimit, row.CharLimit, row.MonthlyLimit, row.DailyFreePurchaseCount,
                 row.FreePurchaseCooldown, row.GoodsType);
    Text(m_Title, row.ProductName());
    Shown(m_Special, !special.empty());
    Text(m_SpecialScript, special);
    Text(m_ContextScript, row.NoticeScript());
    const DBC_Type_Price* price = DBC_Type_Price::GetById(static_cast<Type_Price>(row.PriceType));
    // An unknown currency ends the drawing here: icon, marks, limits and texts are already set,
    // but the currency icon and the cost keep their former content.
    if (!price) return GLog::LogWarning("Type is not correct : {0}", row.PriceType);
    if (engine::Sprite* icon = m_GoodsType.Get()) icon->SetSpriteName(price->Icon);
    Text(m_Cost, GGameConst::TostringByGold(row.PriceCount));
  };
  if (product.goods) show(*product.goods, product.goods->SpecialScript());
  else show(*product.inapp, product.inapp->DetailScript());
}

// At most one of new, hot and sale is shown, in that order of priority: a product that is both hot
// and on sale shows only the hot mark. The mileage mark is independent of them.
void GUIGeneralShop_CommonSlot::MarkSetting(bool isNew, bool isHot, bool isSale, bool isMileage) {
  Shown(m_MileageMark, isMileage);
  Shown(m_NewMark, isNew);
  Shown(m_HotMark, !isNew && isHot);
  Shown(m_SaleMark, !isNew && !isHot && isSale);
}

// The plain row shows no limits. The parameters are the account, character and monthly limits, the
// free purchases per day, the cooldown and the goods type, in the order Show passes them.
void GUIGeneralShop_CommonSlot::LimitSetting(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void GUIGeneralShop_CommonSlot::Update() {
  if (m_ShowTime) TimeUpdate();
}

void GUIGeneralShop_CommonSlot::On_Buy() {
  // The id is captured by value, so the popup gets the product that was tapped even if the row is
  // refilled in the meantime.
  if (GUIMgr* ui = GUIMgr::Get()) ui->OpenUI<GUIShopPopUpWindow>([id = m_Data](GUIShopPopUpWindow& w) { w.Begin(id); });
}

void GUIGeneralShop_CommonSlot::On_FreeBuy() {
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIShopPopUpWindow>([id = m_Data](GUIShopPopUpWindow& w) { w.Begin(id, true); });
}

void GUIGeneralShop_CommonSlot::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

void GUIGeneralShop_CommonSlot::OnFree() { GUITextureUtil::FreeIcon(m_Icon.Get()); }

// Decides which limit or countdown the row shows. A purchase limit takes precedence over the
// free-purchase rules, which apply only when all three limits are 0 and a cooldown is set.
void GUIGeneralShop_HitSlot::LimitSetting(int32_t acc, int32_t character, int32_t mon, int32_t free, int32_t freeTime,
                                          int32_t goodsType) {
  Shown(m_SoldOut, false);
  struct Limit {
    int32_t value;
    Type_UIGameString text;
  };
  const Limit limits[] = {{acc, Type_UIGameString::Shop_GoodsInfo_AccountSale},
                          {character, Type_UIGameString::Shop_GoodsInfo_CharSale},
                          {mon, Type_UIGameString::Shop_GoodsInfo_MonthlySale}};
  // The first non-zero limit decides and the loop returns with it. With account 0, character 5 and
  // monthly 10, a product bought 3 times shows 2 left of 5, and the monthly limit is not looked
  // at.
  for (const Limit& limit : limits) {
    if (limit.value == 0) continue;
    m_BuyMaxCount = limit.value;
    // Sold out once the records reach the limit (the server enforces it).
    if (m_BuyCount >= limit.value) {
      Shown(m_LimitCount, false);
      Shown(m_SoldOut, true);
      Relayout();
    } else {
      Shown(m_LimitCount, true);
      if (GUIKavraFont* l = m_LimitCount.Get()) l->SetText(limit.text, limit.value - m_BuyCount, limit.value);
    }
    return;
  }
  if (freeTime == 0) {
    Shown(m_RemainLabel, false);
    Shown(m_LimitCount, false);
    m_BuyMaxCount = 0;
    Relayout();
    return;
  }
  m_BuyMaxCount = free;
  // m_RemainTime is valid at the moment the row is filled, so the countdown measures from now.
  // Setting m_ShowTime is what makes Update call TimeUpdate.
  auto startClock = [this] {
    m_StartTime = m_ElapsedTime = Now();
    m_ShowTime = true;
  };
  switch (static_cast<Type_Goods>(goodsType)) {
    case Type_Goods::ItemLottery_CoolTime:
      // Cooldown goods have no daily count, so a non-zero one is treated as a table error: the row
      // gets no countdown and no free button.
      if (free != 0) {
        Shown(m_RemainLabel, false);
        GLog::LogWarning("MaxCount 0 is right");
        return;
      }
      // Less than one second left, including a negative rest, means the cooldown is over and the
      // free button can show at once.
      if (m_RemainTime < 1) SetFreeFace(true);
      Shown(m_RemainLabel, true);
      Text(m_RemainLabel, SecondsText(m_RemainTime));
      startClock();
      Relayout();
      return;
    case Type_Goods::ItemLottery_TimeFree:
    case Type_Goods::CardLottery_TimeFree:
      if (free == 0) {
        Shown(m_RemainLabel, false);
        GLog::LogWarning("MaxCount 0 is wrong");
        return;
      }
      // With the day's free purchases used up, the label counts to midnight instead of to the end
      // of the cooldown. With some left, the cooldown is shown, and the free button once it has
      // run out.
      if (m_BuyCount == free) {
        Shown(m_RemainLabel, true);
        Text(m_RemainLabel, SecondsText(UntilMidnight()));
      } else if (m_BuyCount < free) {
        Shown(m_RemainLabel, true);
        Text(m_RemainLabel, SecondsText(m_RemainTime));
        if (m_RemainTime < 1) SetFreeFace(true);
      } else {
        GLog::LogWarning("BuyCount Error");
        Shown(m_RemainLabel, false);
        SetFreeFace(false);
      }
      startClock();
      Shown(m_LimitCount, true);
      if (GUIKavraFont* l = m_LimitCount.Get()) l->SetText(Type_UIGameString::Shop_GoodsInfo_FreeSale, free - m_BuyCount, free);
      Relayout();
      return;
    default: Relayout(); return;
  }
}

// Computes the rest from the start time instead of counting down per frame, so skipped frames
// cause no drift. With 90 seconds at the start and 12.7 elapsed, the cast drops the fraction and
// 78 remain.
void GUIGeneralShop_HitSlot::TimeUpdate() {
  const int32_t left = m_RemainTime - static_cast<int32_t>(Now() - m_StartTime);
  if (left >= 1) {
    // The state is tested first, so the button is switched only when it still shows the free face
    // and not on each frame of the countdown.
    if (GUIDoubleSprBtn* btn = m_Btns.Get(); btn && !btn->Active()) btn->SetActive(true);
    Shown(m_RemainLabel, true);
    Text(m_RemainLabel, m_BuyCount != m_BuyMaxCount ? SecondsText(left) : SecondsText(UntilMidnight()));
    return;
  }
  Shown(m_RemainLabel, false);
  SetFreeFace(true);
  // Ends the per-frame calls; the row stays as it is until SetValue fills it again.
  m_ShowTime = false;
}

// ---------------------------------------------------------------- the window

void GUIShopWindow::onCreate() {
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  WindowName = GDrawSupport::UIText(Type_UIGameString::TopBar_ContentsName_Shop);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Shop_Base"));
  GUIWindow::onCreate();
}

// Sorts the platform's goods by shop tab, keeping the table's order within each tab, and collects
// the in-app products separately. The map is cleared first, as the rows are appended and a second
// run would list them twice. Returns false on a platform without a store column.
bool GUIShopWindow::CachingTable() {
  const std::optional<Type_OS> os = GShopOSColumn();
  if (!os) {
    GLog::LogWarning("Plaform is not supported : {0}", std::string(engine::ToString(engine::Application::platform())));
    return false;
  }
  const int32_t column = static_cast<int32_t>(*os);
  m_Caching.clear();
  m_CachingInApp = DBC_Store_Inapp::Select([&](const DBC_Store_Inapp& row) {
    return row.OS == column && row.GoodsType == static_cast<int32_t>(Type_Goods::Inapp);
  });
  for (const DBC_Store_Goods* row : DBC_Store_Goods::Select())
    if (row->OS == column) m_Caching[static_cast<Type_ShopTab>(row->StoreTab)].push_back(row);
  return true;
}

void GUIShopWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_ScrollViewGoods.Reset(FindComponentInChildrenByName<GUIScrollView>("Scroll View Goods"));
  m_ADLeft.Reset(FindComponentInChildrenByName<GUIGeneralShop_ADBar>("All_Notice_Board"));
  m_ADRight.Reset(FindComponentInChildrenByName<GUIGeneralShop_ADBar>("Hit_Item"));
  m_TabCtrl.Reset(GetComponentInChildren<GUIMenuTap_Manager>(true));
  m_Cached = CachingTable();
  // Without the cache neither tabs nor banners are initialized. UpdateData checks m_Cached for
  // this reason and then avoids the tab control.
  if (!m_Cached) return;
  // The position of a label fixes its tab: index i stands for the Type_ShopTab with value i + 1.
  // Labels must therefore stay in the order of the enum, and the start index is m_Category minus
  // 1.
  m_MenuTabData = std::make_shared<ObjectArray>(ObjectArray{
      std::string("[ TempUIStr ] 장비"), std::string("[ TempUIStr ] 카드"), std::string("[ TempUIStr ] 수정"),
      std::string("[ TempUIStr ] 골드"), std::string("[ TempUIStr ] 데나"), std::string("[ TempUIStr ] 소모품")});
  if (GUIMenuTap_Manager* tabs = m_TabCtrl.Get()) {
    tabs->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    tabs->m_Amount = static_cast<int>(m_MenuTabData->size());
    tabs->Initialize([this](int i) { UpdateTab(i); }, m_MenuTabData, static_cast<int>(m_Category) - 1);
  }
  if (GUIGeneralShop_ADBar* bar = m_ADLeft.Get()) bar->Initialize("Left");
  if (GUIGeneralShop_ADBar* bar = m_ADRight.Get()) bar->Initialize("Right");
}

void GUIShopWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  int64_t value = 0;
  // Only a single numeric parameter chooses a tab. Anything else becomes 0, which Begin replaces
  // with the equipment tab. With two or more parameters the banners are not started either.
  if (Param.size() != 1 || !GUIParam::ToInt64(Param[0], value)) value = 0;
  Begin(static_cast<Type_ShopTab>(value), Param.size() <= 1);
}

GUIShopWindow* GUIShopWindow::ShowTab(Type_ShopTab tab) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  return ui->OpenUI<GUIShopWindow>([tab](GUIShopWindow& wnd) {
    // Calls the base onShow directly: this class's own onShow would run Begin a first time with
    // the default tab, before the wanted one is set.
    wnd.GUIWindow::onShow({});
    wnd.Begin(tab, true);
  });
}

// Shared by both ways of opening the window. Notices are paused here and released in onClose, so
// the two calls have to stay paired.
void GUIShopWindow::Begin(Type_ShopTab tab, bool banners) {
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIShopWindow>(true);
  GCUtil::TopBarCtrl(this);
  // Must come before UpdateData, as the rows filled there subtract the time passed since this
  // moment from their remaining seconds.
  m_OpenedTime = Now();
  m_Category = Type_ShopTab::Equip;
  // None and Max are bounds and not tabs, so both are excluded; a value outside them leaves the
  // equipment tab chosen above.
  if (tab > Type_ShopTab::None && tab < Type_ShopTab::Max) m_Category = tab;
  if (banners) {
    if (GUIGeneralShop_ADBar* bar = m_ADLeft.Get()) bar->Begin();
    if (GUIGeneralShop_ADBar* bar = m_ADRight.Get()) bar->Begin();
  }
  UpdateData(static_cast<int32_t>(m_Category));
  GDPCtrl* sdk = GDPCtrl::Get();
  // A missing SDK counts as not logged in. Players without a full account, guests included, get
  // the account window over the shop, which stays open beneath it.
  const DPLoginType login = sdk ? sdk->GetLoginType() : DPLoginType::DPLoginTypeNotLogined;
  if (login == DPLoginType::DPLoginTypeNotLogined || login == DPLoginType::DPLoginTypeGuest)
    if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIAccountInfoWindow>();
}

void GUIShopWindow::onClose() {
  GUIWindow::onClose();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIShopWindow>(false);
  if (GUIGeneralShop_ADBar* bar = m_ADLeft.Get()) bar->End();
  if (GUIGeneralShop_ADBar* bar = m_ADRight.Get()) bar->End();
}

// Takes the tab's enum value, which starts at 1, and converts it to the index starting at 0 that
// the tab control and UpdateTab use. Crystal, for example, is passed on as its value minus 1.
void GUIShopWindow::UpdateData(int32_t category) {
  if (GUIMenuTap_Manager* tabs = m_TabCtrl.Get(); tabs && m_Cached) tabs->UpdateData(category - 1);
  else UpdateTab(category - 1);
}

// The tab control's callback: replaces the product ids and rebuilds the list from the top. The
// crystal tab lists the in-app products; the others take their goods from the cache. Only ids are
// kept, and the row finds out through DBC_StoreProduct which table an id belongs to.
void GUIShopWindow::UpdateTab(int index) {
  m_GeneralItems.clear();
  m_Category = static_cast<Type_ShopTab>(index + 1);
  if (index == static_cast<int>(Type_ShopTab::Crystal) - 1) {
    for (const DBC_Store_Inapp* row : m_CachingInApp) m_GeneralItems.push_back(row->ID);
  } else {
    auto it = m_Caching.find(static_cast<Type_ShopTab>(index + 1));
    if (it == m_Caching.end())
      return GLog::LogWarning("Caching Failed. {0}", std::string(EnumName(static_cast<Type_ShopTab>(index + 1))));
    for (const DBC_Store_Goods* row : it->second) m_GeneralItems.push_back(row->ID);
  }
  if (GUIScrollView* list = m_ScrollViewGoods.Get())
    list->SetScrollItem(static_cast<int>(m_GeneralItems.size()),
                        [this](engine::GameObject* row, int w, int d) { GoodsScrollViewUpdateItem(row, w, d); },
                        TypeScollReset::Top, 0);
}

// Fills one list row on request of the scroll view. The index is checked because the callback
// reads m_GeneralItems at call time, not the list as it was when the callback was handed over.
void GUIShopWindow::GoodsScrollViewUpdateItem(engine::GameObject* row, int, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(m_GeneralItems.size())) return;
  auto* good = row ? row->GetComponentInChildren<GUIGeneralShop_HitSlot>(true) : nullptr;
  if (!good) return GLog::LogWarning("good is Null");
  const int32_t id = m_GeneralItems[static_cast<size_t>(dataIndex)];
  GShopMgr* shop = GShopMgr::Get();
  // The remaining time is taken as of m_OpenedTime, so what has passed since is subtracted: 600
  // seconds looked at 45 seconds after opening gives 555. The result may be negative, which the
  // row treats as run out.
  const float remaining =
      static_cast<float>(shop ? shop->GetBuyTime(id) : 0) - (Now() - m_OpenedTime);
  good->SetValue(ObjectArray{id, shop ? shop->GetBuyCount(id) : 0, remaining});
}

// Refreshes the list after a product's record has changed. The time base restarts even when the
// product is not on the current tab, since rows filled later use it too. The whole list is
// refilled, but with Stay in place of the Top used for a tab change.
void GUIShopWindow::UpdateSlot(int32_t id) {
  m_OpenedTime = Now();
  if (std::find(m_GeneralItems.begin(), m_GeneralItems.end(), id) == m_GeneralItems.end()) return;
  if (GUIScrollView* list = m_ScrollViewGoods.Get())
    list->SetScrollItem(static_cast<int>(m_GeneralItems.size()),
                        [this](engine::GameObject* row, int w, int d) { GoodsScrollViewUpdateItem(row, w, d); },
                        TypeScollReset::Stay, 0);
}
