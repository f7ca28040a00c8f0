/*
 * Runs the equipment page: a tabbed bag list, the worn-item icons on their anchors, the 3D model
 * and the sell mode. UpdateData is the centre: tab changes, leaving sell mode and the item store's
 * refresh callback lead to it, and it rereads the items, then redraws list, icons, labels and
 * model. Showing the page creates icons, effect and model and registers the callback; closing
 * undoes all of this, so the two must stay paired. The sell mode has no flag of its own and is
 * read from whether SellingState is active. GUIWndEquipment is the window around the page and
 * forwards to it.
 */
#include "ui/items/GUIEquipment.h"

#include <cstdint>
#include <string>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/enumtables/DBC_Type_ItemInven.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Job.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "ui/items/GEquipSetMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIBagList.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/GUIItemSort.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;

// Far out of view: icons that must not be seen are moved, not freed.
constexpr float kOutOfView = 1000000.0f;

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

// Gives an empty text while there is no localize manager, so callers need no check of their own.
std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

bool IsAvatarGroup(Type_EquipSlot slot) {
  return slot == Type_EquipSlot::AvatarWeapon || slot == Type_EquipSlot::AvatarBody ||
         slot == Type_EquipSlot::AvatarBooster;
}

// Jobs other than these three have no background effect; the null return makes
// SetBackgroundAndModel leave the effect alone.
const char* BackgroundFx(int32_t job) {
  switch (static_cast<Type_Job>(job)) {
    case Type_Job::Warrior: return "EF_UI_HUD_Equipment_BG_01";
    case Type_Job::Magician: return "EF_UI_HUD_Equipment_BG_02";
    case Type_Job::Assassin: return "EF_UI_HUD_Equipment_BG_03";
    default: return nullptr;
  }
}

// Makes a copy, because AddPlayer is given a shared pointer while the avatar only lends a raw one.
// Null means there is no avatar data, and then no model is made.
std::shared_ptr<GPlayerData> AvatarData() {
  const GPlayerData* p = GAvatar::FindPlayerData();
  return p ? std::make_shared<GPlayerData>(*p) : nullptr;
}

}  // namespace

GUIEquipment::GUIEquipment() : m_Refresh(engine::Action::Bind(this, &GUIEquipment::UpdateData)) {}

GLocalSortType GUIEquipment::GetConvertType(ContentsType type) { return GUIBagList::SortPosition(type); }

// Compares two yes/no answers: a slot is shown when both are true or both are false. AvatarBody on
// the weapon tab gives true against false and is hidden; on the Avatar tab both are true and it is
// shown.
bool GUIEquipment::ShowsSlotGroup(Type_EquipSlot slot) const {
  return IsAvatarGroup(slot) == (m_ContentType == ContentsType::Avatar);
}

bool GUIEquipment::IsSelling() const {
  const engine::GameObject* selling = SellingState.Get();
  return selling && selling->activeSelf();
}

// The consumable tab has a list of its own; the other four tabs share m_ScrollView.
GUIScrollView* GUIEquipment::ShownList() const {
  return m_ContentType == ContentsType::Consumeable ? m_ScrollView_Consumable.Get() : m_ScrollView.Get();
}

void GUIEquipment::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  GUIMgr* ui = GUIMgr::Get();
  if (ui) ui->CloseUI<GUIWindowStatDetail>(false);
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIEquipment>(true);
  m_SetScrollTop = true;
  SetBackgroundAndModel();
  m_ItemTabButtonActive.SetObject(ItemTypeTab);
  // The icons first, so that the tab's refresh puts the worn items on them.
  CreateEquipSlots();
  SelectTab(0);
  if (GItemMgr* items = GItemMgr::Get()) {
    // Removing before adding keeps a single registration when the page is shown again without a
    // close in between.
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
  // Starts the page in the normal state with nothing selected, even if it was last closed in the
  // middle of a sale. It also runs UpdateData a second time, now with the default state visible.
  SellCancel();
  if (const GPlayerData* me = GAvatar::FindPlayerData())
    if (GUIKavraFont* label = UserLevelAndID.Get())
      label->SetText(Type_UIGameString::CharMenu_Equipment_UserName, me->Level, me->Name);
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->SetObject(this, EquipSet, EquipInfo.Get(), true);
}

void GUIEquipment::onClose() {
  GUIWndBase::onClose();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIEquipment>(false);
  m_3dRender.Reset();
  GUI3dUITexture* texture = m_PreviewTexture.Get();
  if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get(); renders && texture) {
    // The effect and the render are both released against the preview texture, so without a
    // texture or render manager neither call is made. The references are dropped in any case,
    // which lets the next opening create both anew.
    if (engine::GameObject* fx = CharBackFx.Get()) renders->RemoveFx(fx, texture);
    renders->RemoveRender(texture);
  }
  CharBackFx.Reset();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowStatDetail>(false);
  // Only the page's own callback goes: open item popups keep following the items.
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_Refresh);
  // The icons came from the icon manager and go back to it. Emptying the vector matters as well:
  // CreateEquipSlots does nothing while it holds entries.
  for (const auto& icon : m_EquipSlot)
    if (GUICharSlot* slot = icon.Get()) GItemIconMgr::FreeItemIcon(slot);
  m_EquipSlot.clear();
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->CloseEquipSet();
}

// An index outside the tab table is ignored and the current tab stays. The scroll flag is set
// before UpdateData because the list rebuild in there uses it up.
void GUIEquipment::SelectTab(int index) {
  if (index < 0 || index >= GUIBagList::kTabCount) return;
  m_ContentType = GUIBagList::kTabs[index];
  m_ItemTabButtonActive.SetActiveExceptIndex(false, index);
  m_SetScrollTop = true;
  UpdateData();
}

// Does nothing before the page is initialised, so early calls from the window's OnEnable or the
// item store have no effect. The items are fetched and sorted before ResetScrollView, which takes
// its row count from m_Item.
void GUIEquipment::UpdateData() {
  if (!IsInit()) return;
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  m_Item = items->GetTypeItems(m_ContentType, false);
  // The callback redraws only the list, since a new sort order changes neither worn items nor
  // labels. It holds a Ref to the page and tests it, because it can run after this call has
  // returned.
  GUIBagList::SortWithMenu(Sorter.Get(), m_Item, m_ContentType, GetConvertType(m_ContentType),
                           [self = engine::Ref<GUIEquipment>(this)] {
                             if (self) self->ResetScrollView();
                           });
  ResetScrollView();
  RefreshEquipSlots();
  const Type_ItemInven category = GItemMgr::GetItemInvenByContentsType(m_ContentType);
  if (DBC_Type_ItemInven::GetById(category))
    if (GUIKavraFont* label = CategorySlotCountLabel.Get())
      label->SetText(Type_UIGameString::CharMenu_Equipment_SlotCount, items->GetCurContentTypeCurCount(category),
                     items->GetCurContentTypeMaxCount(category));
  GUtil::SetPlayerATKDEF(AtackValue.Get(), DefenceValue.Get());
  ShowModel();
  // An open stat window shows values that depend on the worn items, so it is refreshed along with
  // the page.
  if (GUIMgr* ui = GUIMgr::Get())
    if (auto* detail = ui->GetUI<GUIWindowStatDetail>()) detail->RefreshUI();
}

void GUIEquipment::ResetScrollView() {
  GUIScrollView* shown = ShownList();
  for (GUIScrollView* list : {m_ScrollView.Get(), m_ScrollView_Consumable.Get()})
    if (list) list->gameObject()->SetActive(list == shown);
  // The flag works once: a tab change or a sale sends the list to the top, while a plain item
  // refresh keeps the player's scroll position.
  const TypeScollReset reset = m_SetScrollTop ? TypeScollReset::Top : TypeScollReset::Stay;
  m_SetScrollTop = false;
  if (shown)
    shown->SetScrollItem(static_cast<int>(m_Item.size()),
                         [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                           ChangeScroll(row, wrapIndex, realIndex);
                         },
                         reset, 0);
  // Runs after SetScrollItem, so that the rows just set up get the click handlers and the state of
  // the current mode.
  SetSlotStates();
}

// Must be called again after each switch between normal and sell mode, because the slot state is
// chosen here from IsSelling at the time of the call.
void GUIEquipment::SetSlotStates() {
  const engine::Ref<GUIEquipment> self(this);
  GUIBagList::BindSlots<GUIItemSlot>(
      ShownList(), IsSelling() ? Type_ItemSlotState::InventorySelectSellMode : Type_ItemSlotState::Custom,
      [self](const ItemPtr& item) {
        if (self) self->SlotSelect(item);
      },
      [self] {
        if (self) self->ChangeSelectCount();
      });
}

void GUIEquipment::ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex) {
  GUIBagList::FillRow<GUIItemSlot>(row, wrapIndex, realIndex, m_Item);
}

// Fills m_EquipSlot once per opening, one entry for each anchor. Without the check a repeated
// onShow would put a second icon on every anchor.
void GUIEquipment::CreateEquipSlots() {
  if (!m_EquipSlot.empty()) return;
  const engine::Ref<GUIEquipment> self(this);
  for (const auto& anchor : m_EquipSlotDummy) {
    engine::GameObject* at = anchor.Get();
    auto* icon = dynamic_cast<GUICharSlot*>(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, at, at));
    if (!icon) {
      // Keeps the index of the later slots.
      m_EquipSlot.emplace_back();
      continue;
    }
    icon->SetState(Type_ItemSlotState::Custom);
    icon->AddSlotAction([self](const ItemPtr& item) {
      if (self) self->EquipSlotSelect(item);
    });
    m_EquipSlot.emplace_back(icon);
  }
}

void GUIEquipment::RefreshEquipSlots() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  const auto& equip = items->GetEquip();
  const float far = kOutOfView;
  // Slot values count from 1 and the vectors from 0: slot 1 uses index 0 and slot 15 uses index
  // 14. Both vectors may be shorter than that, hence the size checks.
  for (int key = 1; key <= kEquipSlotCount; ++key) {
    const auto slot = static_cast<Type_EquipSlot>(key);
    const size_t index = static_cast<size_t>(key - 1);
    engine::GameObject* anchor = index < m_EquipSlotDummy.size() ? m_EquipSlotDummy[index].Get() : nullptr;
    const auto worn = equip.find(slot);
    if (worn != equip.end() && worn->second) {
      GUICharSlot* icon = index < m_EquipSlot.size() ? m_EquipSlot[index].Get() : nullptr;
      if (!icon) {
        GLog::LogWarning("EquipSlot is not define");
        continue;
      }
      // The icon gets its item even when the current tab hides it; only its position and its
      // anchor's active state depend on the tab.
      icon->SetInfo(worn->second);
      if (ShowsSlotGroup(slot)) {
        icon->transform()->SetLocalPosition(engine::Vector3::zero());
        if (anchor) anchor->SetActive(true);
      } else {
        const float x = m_ContentType == ContentsType::Avatar ? 100000.0f : far;
        icon->transform()->SetLocalPosition(engine::Vector3(x, far, far));
        if (anchor) anchor->SetActive(false);
      }
      continue;
    }
    // An empty slot has its icon moved away, but the anchor stays active if the slot belongs to
    // the tab's group, so the empty place remains visible.
    if (index >= m_EquipSlot.size() || !m_EquipSlot[index].Get()) continue;
    m_EquipSlot[index]->transform()->SetLocalPosition(engine::Vector3(far, far, far));
    if (anchor) anchor->SetActive(ShowsSlotGroup(slot));
  }
}

void GUIEquipment::SetBackgroundAndModel() {
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  GUI3dUITexture* texture = m_PreviewTexture.Get();
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!renders || !texture || !me) return;
  if (const char* fx = BackgroundFx(me->Job)) {
    // The old effect is removed first, so showing the page repeatedly does not pile effects up on
    // the same texture.
    if (engine::GameObject* old = CharBackFx.Get()) renders->RemoveFx(old, texture);
    CharBackFx.Reset(renders->AddFx(GPathUtil::Get()->BuildUI3dResPath(fx), texture));
  }
  ShowModel();
}

// Creates the model on the first call after opening; later calls find it in m_3dRender and only
// set the idle motion again. If there was no avatar data yet, the next UpdateData tries again.
void GUIEquipment::ShowModel() {
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  GUI3dUITexture* texture = m_PreviewTexture.Get();
  if (!renders || !texture) return;
  if (!m_3dRender.Get())
    if (std::shared_ptr<GPlayerData> me = AvatarData()) m_3dRender.Reset(renders->AddPlayer(me, texture, true));
  if (GUI3dPlayer* model = m_3dRender.Get()) model->ChangeMotion(GPlayerAnimName::eAnim::Common_UI_Idle, true);
}

void GUIEquipment::ChangeEquipSet(int index) {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(index);
}
void GUIEquipment::EquipSet1() { ChangeEquipSet(0); }
void GUIEquipment::EquipSet2() { ChangeEquipSet(1); }
void GUIEquipment::EquipSet3() { ChangeEquipSet(2); }
void GUIEquipment::EquipSet4() { ChangeEquipSet(3); }

// Consumables get the random popup without a button bar. Other items get the item popup, whose
// buttons are set only if the returned object really is a button control. The table is needed to
// tell the two apart, so an item without one is ignored.
void GUIEquipment::SlotSelect(const ItemPtr& item) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!item || !item->ItemTable || !popups) return;
  if (GItemMgr::InvenTab(item->ItemTable) == Type_ItemInven::Consumable) {
    popups->ShowRandomPopup(Type_ItemPopup::Right, item);
    return;
  }
  if (auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Right, item, {})))
    bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, item);
}

// Worn items open on the left and bag items on the right, so the two popups do not take the same
// place.
void GUIEquipment::EquipSlotSelect(const ItemPtr& item) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!item || !popups) return;
  if (auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Left, item, {})))
    bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, item);
}

void GUIEquipment::Sell() {
  SetShown(DefaultState, false);
  // The state objects are switched before SetSlotStates, which reads the mode from SellingState.
  SetShown(SellingState, true);
  SetSlotStates();
}

// Adds up the price of the selected stacks and asks before selling. With nothing selected, the
// button simply leaves sell mode. Slots that no longer hold an item are left out of the sum.
void GUIEquipment::SellNow() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  const std::vector<int32_t>& selected = items->GetInventorySelects();
  if (selected.empty()) {
    SellCancel();
    return;
  }
  int64_t total = 0;
  std::string warning;
  for (int32_t slot : selected) {
    const ItemPtr item = items->GetInventoryItem(slot);
    if (!item || !item->ItemTable) continue;
    total += item->ItemTable->SalePrice(item->GetStackCount());
    // Keeps the first warning found, so several items that need one still add a single text to the
    // question.
    if (warning.empty()) warning = GItemMessage::CheckWarning(item.get());
  }
  // The # pattern prints no digit for zero, so zero has its own text. A total of 12500 becomes
  // 12,500.
  const std::string amount = total == 0 ? std::string("0") : GFormat::Format("{0:#,###}", total);
  const std::string text =
      GFormat::Format(UIText(Type_UIGameString::CharMenu_EquipmentPopUp_SellWant), amount) + warning;
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Confirm, text,
              [self = engine::Ref<GUIEquipment>(this)] {
                if (self) self->SellConfirm();
              });
}

void GUIEquipment::SellConfirm() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  m_SetScrollTop = true;
  // The request is built from the item store's selection, so it must be sent before the selection
  // is cleared.
  GTCPSender::ItemSell(items->GetInventorySelects(), items->GetInventorySelectsItemAllCount());
  items->ClearInventorySelects();
  SellCancel();
}

// Also serves as the general way back to normal mode, for onShow, SellConfirm and OnAutoEquip. The
// state objects change before UpdateData, because the slots it rebinds take their mode from them.
void GUIEquipment::SellCancel() {
  if (GItemMgr* items = GItemMgr::Get()) items->ClearInventorySelects();
  SetShown(DefaultState, true);
  SetShown(SellingState, false);
  UpdateData();
  SetSlotStates();
}

// Leaves sell mode and drops the selection before the equipment changes, so no bag slot stays
// marked for sale.
void GUIEquipment::OnAutoEquip() {
  m_SetScrollTop = true;
  if (GItemMgr* items = GItemMgr::Get()) items->ClearInventorySelects();
  SellCancel();
  autoEquip.AutoEquip();
}

// A tab whose category is None has nothing to extend. The request is sent only from the callback,
// after CanAddSlot has agreed.
void GUIEquipment::OnAddSlot() {
  const Type_ItemInven category = GItemMgr::GetItemInvenByContentsType(m_ContentType);
  if (category == Type_ItemInven::None) return;
  if (GItemMgr* items = GItemMgr::Get())
    items->CanAddSlot(category, [self = engine::Ref<GUIEquipment>(this)] {
      if (self) self->OnAddSlotConfirm();
    });
}

void GUIEquipment::OnAddSlotConfirm() {
  const Type_ItemInven category = GItemMgr::GetItemInvenByContentsType(m_ContentType);
  if (category != Type_ItemInven::None) GTCPSender::InvenAddSlot(category);
}

void GUIEquipment::OnShowDetailBox() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  auto* detail = ui->GetUI<GUIWindowStatDetail>();
  // The button toggles. The window object can exist while hidden, so its existence alone does not
  // mean it is open.
  if (detail && detail->isActiveAndEnabled()) {
    ui->CloseUI(detail, false);
    return;
  }
  const engine::GameObject* pos = StatDetailPos.Get();
  ui->OpenUI<GUIWindowStatDetail>([at = pos ? pos->transform()->localPosition()
                                            : engine::Vector3::zero()](GUIWindowStatDetail& w) { w.Begin(at); });
}

engine::GameObject* GUIEquipment::GetItemSlotIndex(int index) const {
  return GUIBagList::RowAt(m_ScrollView.Get(), index);
}

engine::GameObject* GUIEquipment::GetEtcItemSlotIndex(int index) const {
  return GUIBagList::RowAt(m_ScrollView_Consumable.Get(), index);
}

// ---------------------------------------------------------------------------

void GUIWndEquipment::onCreate() {
  // Layer and prefab path are set before the base onCreate, and the page is looked up after it,
  // when the child windows can be found.
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Char_Equipment"));
  GUIWindow::onCreate();
  m_Equipment.Reset(GetChildWnd<GUIEquipment>());
}

void GUIWndEquipment::OnEnable() {
  GUIWindow::OnEnable();
  if (GUIEquipment* page = m_Equipment.Get()) page->UpdateData();
}

bool GUIWndEquipment::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return false;
}

engine::GameObject* GUIWndEquipment::GetItemSlotIndex(int index) const {
  const GUIEquipment* page = m_Equipment.Get();
  return page ? page->GetItemSlotIndex(index) : nullptr;
}

engine::GameObject* GUIWndEquipment::GetEtcItemSlotIndex(int index) const {
  const GUIEquipment* page = m_Equipment.Get();
  return page ? page->GetEtcItemSlotIndex(index) : nullptr;
}
