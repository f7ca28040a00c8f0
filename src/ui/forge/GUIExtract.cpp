/*
 * Runs the extraction window and its result popup. The selection lives in GItemMgr, not in the
 * window: onUpdate notices when the number of selected pieces changes and recounts materials and
 * gold, and Extract reads the selection again for its checks and the request. One material index
 * is shared by extract::kMaterials, the counts, the labels, the gauges and the icon parents. The
 * refresh action added in onShow reloads the list until onClose removes it. The popup gets its
 * counts through Begin or OnStartEffect and gives back its icons and effects in Confirm.
 */
#include "ui/forge/GUIExtract.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "core/GUtil_Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Decomposition.h"
#include "masterdata/types/Type_ItemInven.h"
#include "net/GTCPSender.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/ForgeList.h"
#include "ui/forge/ForgeText.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;

GItemMgr* Items() { return GItemMgr::GetIfSafe(); }

void HidePopup() {
  if (GItemPopupMgr::IsSafe()) GItemPopupMgr::Get()->HideItemPopup();
}

void PauseMusic(bool pause) {
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(pause);
}

// The selected pieces' decomposition rows summed.
DBC_ExtractionTotal SelectedTotal() {
  GItemMgr* items = Items();
  std::vector<const DBC_Item*> rows;
  // Slots are resolved to pieces on each call. A slot that holds no piece is skipped, and without
  // a selection Total gets an empty list.
  if (items)
    for (int32_t slot : items->GetInventorySelects())
      if (ItemPtr piece = items->GetInventoryItem(slot)) rows.push_back(piece->ItemTable);
  return DBC_Item_Decomposition::Total(rows);
}

}  // namespace

// ---------------------------------------------------------------------------
// GUIExtract

GUIExtract::GUIExtract() : m_Refresh(engine::Action::Bind(this, &GUIExtract::RefreshUI)) {}

void GUIExtract::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (!IsInit()) return;
  if (GItemMgr* items = Items()) {
    items->ClearInventorySelects();
    // Removing first keeps a single registration when the window is shown again without an onClose
    // in between; a second one would run RefreshUI twice per change.
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
  Initialize();
}

void GUIExtract::OnEnable() {
  Initialize();
  // Comes after Initialize, which may have selected the popup item; in that case this does nothing
  // and onUpdate fills the gauges.
  GaugeInitialize();
}

// Brings the window to its opening state. It runs from both onShow and OnEnable, so the gauges and
// material icons of an earlier run are released before new ones are made.
void GUIExtract::Initialize() {
  if (!IsInit()) return;
  m_UiGauge.ClearGauge(nullptr);
  SetConfirm(false);
  // Must be 0 before SetInventory, which may select the popup item: the next onUpdate then sees 1
  // against 0 and fills in counts and price. An empty selection matches the 0, so the zeros
  // written below stand.
  m_PrevSelectCount = 0;
  SetInventory();
  FreeMaterialIcons();
  for (size_t i = 0; i < extract::kMaterials.size(); ++i) {
    engine::GameObject* parent = MaterialParent(i);
    GUIItemSlot* icon = parent ? GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, parent, parent) : nullptr;
    if (!icon) continue;
    icon->SetInfoMdb(DBC_Item::GetById(extract::kMaterials[i]), 1);
    icon->SetSimplePopup();
    icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  }
  // Adds the gauges again after the clearing above and before the loop below writes to the entries
  // of m_GaugeInfo.
  AddValue();
  m_MaterialCount.assign(3, 0);
  if (GUIKavraFont* gold = RequireGoldText.Get()) gold->SetText("0");
  for (size_t i = 0; i < m_MaterialKavraFont.size(); ++i)
    if (GUIKavraFont* label = m_MaterialKavraFont[i].Get()) label->SetText("0");
  for (int i = 0; i < 3 && i < static_cast<int>(m_UiGauge.m_GaugeInfo.size()); ++i) {
    m_UiGauge.SetMaterialCount2(0, i);
    m_UiGauge.SetGauge2(this, i);
  }
  ResetScrollView();
  forgelist::Sort(Sorter.Get(), m_Item, m_ContentType, GetConvertType(m_ContentType), [this] { RefreshUI(); });
}

// Maps a material index to the object its icon hangs under. An index past 2 gives null, which the
// callers skip.
engine::GameObject* GUIExtract::MaterialParent(size_t i) const {
  switch (i) {
    case 0: return FirstMaterial.Get();
    case 1: return SecondMaterial.Get();
    case 2: return ThirthMaterial.Get();
    default: return nullptr;
  }
}

void GUIExtract::SetInventory() {
  GItemMgr* items = Items();
  const ItemPtr& popup = items ? items->GetPopupItem() : ItemPtr();
  // The popup item picks the opening tab, and without one the weapon tab opens. An item of any
  // other content type opens no tab and leaves the list as it is.
  const ContentsType content = popup ? items->GetContentType(*popup) : ContentsType::WeaponMenu;
  switch (content) {
    case ContentsType::WeaponMenu: Weapon(); break;
    case ContentsType::DefenceMenu: Defnece(); break;
    case ContentsType::AccessoryMenu: Accessory(); break;
    default: break;
  }
}

void GUIExtract::AddValue() {
  for (engine::Widget* bar : {FirstMaterialGauge.Get(), SecondMaterialGauge.Get(), ThirthMaterialGauge.Get()})
    if (bar) m_UiGauge.AddGaugeForLevel(bar, static_cast<int>(m_MaterialMaxGauge), 1, 1, 100, 0.2f, nullptr, true);
  // Filled on the first run and kept, unlike the gauges, which Initialize clears and adds again.
  if (m_MaterialKavraFont.empty()) m_MaterialKavraFont = {FirstMaterialCount, SecondMaterialCount, ThirthMaterialCount};
}

void GUIExtract::GaugeInitialize() {
  GItemMgr* items = Items();
  // Resets the gauges only while nothing is selected, so the preview of a live selection is not
  // wiped.
  if (!IsInit() || !items || !items->GetInventorySelects().empty()) return;
  for (int i = 0; i < static_cast<int>(m_UiGauge.m_GaugeInfo.size()); ++i) {
    m_UiGauge.SetMaterialCount2(0, i);
    m_UiGauge.SetGauge2(this, i);
  }
  for (size_t i = 0; i < m_MaterialKavraFont.size() && i < m_MaterialCount.size(); ++i)
    if (GUIKavraFont* label = m_MaterialKavraFont[i].Get()) label->SetText(std::to_string(m_MaterialCount[i]));
}

void GUIExtract::SetTab(ContentsType type) {
  // Set before RefreshUI, which loads and sorts the pieces by this type.
  m_ContentType = type;
  RefreshUI();
  ButtonActiveFalse();
  switch (type) {
    case ContentsType::WeaponMenu: forge::Show(WeaponBtn, true); break;
    case ContentsType::DefenceMenu: forge::Show(DefenceBtn, true); break;
    case ContentsType::AccessoryMenu: forge::Show(AccessoryBtn, true); break;
    default: break;
  }
}

void GUIExtract::ButtonActiveFalse() {
  forge::Show(WeaponBtn, false);
  forge::Show(DefenceBtn, false);
  forge::Show(AccessoryBtn, false);
}

// Reloads the tab's pieces, sorts them and rebuilds the rows, in that order because the rows are
// filled from m_Item. It also runs as the item manager's refresh action and as the callback handed
// to the sorter.
void GUIExtract::RefreshUI() {
  GItemMgr* items = Items();
  m_Item = items ? items->GetTypeItems(m_ContentType, false) : std::vector<ItemPtr>{};
  forge::Show(m_NoItemGuideLabel, m_Item.empty());
  forgelist::Sort(Sorter.Get(), m_Item, m_ContentType, GetConvertType(m_ContentType), [this] { RefreshUI(); });
  ResetScrollView();
  SetFirstSelectItem();
}

void GUIExtract::ResetScrollView() {
  GUIScrollView* list = ScrollView.Get();
  if (!list) return;
  list->SetScrollItem(static_cast<int>(m_Item.size()),
                      [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                        ChangeScroll(row, wrapIndex, realIndex);
                      },
                      TypeScollReset::Top, 0);
  forgelist::SetState(list, Type_ItemSlotState::InventorySelectSellMode);
}

void GUIExtract::ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex) {
  // The select mode is set per row as well as on the whole list, so a row filled later while
  // scrolling takes it too.
  if (GUIItemSlot* slot = forgelist::FillRow<GUIItemSlot>(row, wrapIndex, realIndex, m_Item))
    slot->SetState(Type_ItemSlotState::InventorySelectSellMode);
}

// Turns the popup item into the first selected piece. An item that fails the check stays the popup
// item and is not selected. One that passes is cleared as popup item, so that a later RefreshUI
// does not select it again after the player has dropped it.
void GUIExtract::SetFirstSelectItem() {
  GItemMgr* items = Items();
  if (!items) return;
  ItemPtr popup = items->GetPopupItem();
  if (!popup || GItemMessage::HasError(popup, false, false)) return;
  items->SetInventorySelect(popup->GetSlot());
  items->ClearPopupItem();
}

void GUIExtract::SetConfirm(bool usable) {
  forge::Show(BtnConfirmActive, usable);
  forge::Show(BtnConfirmDiactive, !usable);
}

// Polls the selection each frame and does its work only when the number of pieces differs from the
// last one seen. Going from 1 piece to 2 keeps the confirm button usable and sums materials and
// gold again; going back to 0 greys the button.
void GUIExtract::onUpdate() {
  GUIWndBase::onUpdate();
  GItemMgr* items = Items();
  if (!items) return;
  const int32_t count = static_cast<int32_t>(items->GetInventorySelects().size());
  if (count == m_PrevSelectCount) return;
  SetConfirm(count > 0);
  m_PrevSelectCount = count;
  const DBC_ExtractionTotal total = SelectedTotal();
  // The order must match extract::kMaterials, since the same index picks the label and the gauge
  // below.
  m_MaterialCount = {static_cast<int32_t>(total.OriharconCount), static_cast<int32_t>(total.RelicpieceCount),
                     static_cast<int32_t>(total.HeroStoneCount)};
  if (GUIKavraFont* gold = RequireGoldText.Get())
    gold->SetText(GUtil::ConvertIntAddToComma(static_cast<int>(total.RequireGold)));
  for (size_t i = 0; i < m_MaterialCount.size(); ++i) {
    if (i < m_MaterialKavraFont.size())
      if (GUIKavraFont* label = m_MaterialKavraFont[i].Get()) label->SetText(std::to_string(m_MaterialCount[i]));
    if (i < m_UiGauge.m_GaugeInfo.size()) {
      m_UiGauge.SetMaterialCount2(m_MaterialCount[i], static_cast<int>(i));
      m_UiGauge.SetGauge2(this, static_cast<int>(i));
    }
  }
}

// Summed afresh from the selection instead of taken from the shown price, so the gold check does
// not depend on onUpdate having run since the last change.
int64_t GUIExtract::RequireExtractGold() const { return SelectedTotal().RequireGold; }

void GUIExtract::Extract() {
  GItemMgr* items = Items();
  // Nothing selected: nothing to ask about and nothing to send (the confirm
  // button shows its greyed look then).
  if (!items || items->GetInventorySelects().empty()) return;
  // One free consumable slot is needed for each material not yet in the bag. Holding 10005 but
  // neither 10007 nor 10025 gives 2, so a single free slot brings up the bag message and nothing
  // is sent.
  int32_t needed = 0;
  for (int32_t id : extract::kMaterials) needed += items->GetInvenItemByTableId(id) ? 0 : 1;
  if (items->GetInventoryFreeSlot(Type_ItemInven::Consumable) < needed) {
    forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ItemCarving_MoreInventory), [] {
      if (GUIMgr* ui = GUIMgr::GetIfSafe())
        ui->FadeUI<GUIWndCharacterFlag>(ObjectArray{PrefabName::Char_Equipment});
    });
    return;
  }
  // Gold equal to the price is enough: 500 against a price of 500 goes on, 499 leads to the
  // shortage box.
  if (forge::PlayerGold() < RequireExtractGold()) {
    forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ItemExtract_ShortageGold_PopUp),
               [] { GUtil::OpenGoldShop(); });
    return;
  }
  // The box may be answered after the window is gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  engine::Ref<GUIExtract> self(this);
  forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ExtractCaution_Popup), [self] {
    if (self.Get()) self->ExtractStep2();
  });
}

// Sends the request once the player has agreed. The save and the send come before the clear,
// because the request is built from the selection. The clear keeps a second Extract from sending
// the same pieces, and GaugeInitialize does nothing until the selection is empty.
void GUIExtract::ExtractStep2() {
  GItemMgr* items = Items();
  if (!items) return;
  items->TempExtractItemSave();
  GTCPSender::ItemExtract(items->GetInventorySelects());
  items->ClearInventorySelects();
  GaugeInitialize();
}

// Steps back in two stages. With pieces selected it drops the selection, reloads the list and
// keeps the window open; with none, or without an item manager, it closes the window. Close comes
// through here too.
void GUIExtract::Cancel() {
  GItemMgr* items = Items();
  if (!items || items->GetInventorySelects().empty()) {
    Back();
    return;
  }
  items->ClearInventorySelects();
  RefreshUI();
}

void GUIExtract::Back() { CloseWindow(false); }

void GUIExtract::Close(bool) { Cancel(); }

// Finds the icons by searching under each parent, so no separate list of them has to be kept in
// step. They go back to GItemIconMgr, which handed them out.
void GUIExtract::FreeMaterialIcons() {
  for (size_t i = 0; i < extract::kMaterials.size(); ++i)
    if (engine::GameObject* parent = MaterialParent(i))
      for (GUIItemSlot* slot : parent->GetComponentsInChildren<GUIItemSlot>(true)) GItemIconMgr::FreeItemIcon(slot);
}

void GUIExtract::onClose() {
  GUIWndBase::onClose();
  if (GItemMgr* items = Items()) {
    // The selection and the refresh action are held by the item manager, not by this window. Both
    // are dropped here, since the action is bound to this object and would go on calling a closed
    // window.
    items->ClearInventorySelects();
    items->RemoveRefreshAction(m_Refresh);
  }
  FreeMaterialIcons();
  m_UiGauge.ClearGauge(nullptr);
}

// Relies on the sort types of the three tabs standing exactly 11 above their content types; moving
// a value in either enum breaks the mapping. Any other type gives None.
GLocalSortType GUIExtract::GetConvertType(ContentsType type) {
  switch (type) {
    case ContentsType::WeaponMenu:
    case ContentsType::DefenceMenu:
    case ContentsType::AccessoryMenu: return static_cast<GLocalSortType>(static_cast<int32_t>(type) + 11);
    default: return GLocalSortType::None;
  }
}

// ---------------------------------------------------------------------------
// GUIWindowExtract

void GUIWindowExtract::onCreate() {
  // Layer and prefab path are set before the base onCreate, so that it finds them in place.
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_Extract"));
  GUIWindow::onCreate();
}

void GUIWindowExtract::onInitialize() {
  GUIWindow::onInitialize();
  m_Part.Reset(GetChildWnd<GUIExtract>());
}

void GUIWindowExtract::onClose() {
  // The item popup belongs to GItemPopupMgr and not to this window, so it has to be hidden
  // separately.
  HidePopup();
  GUIWindow::onClose();
}

bool GUIWindowExtract::onBack() {
  GUIWindow::onBack();
  return false;
}

// ---------------------------------------------------------------------------
// GUIExtractBonus

void GUIExtractBonus::SetCount(const std::vector<int32_t>& rewardItemCount,
                               const std::vector<int32_t>& rewardItemBonusCount, const std::vector<bool>& isLuck) {
  // Kept for StartLuckFx, which on the path with the effect runs only after the animation.
  m_IsLuck = isLuck;
  const engine::Ref<GUIKavraFont> labels[3] = {FirstItemCount, SecondItemCount, ThirthItemCount};
  engine::GameObject* parents[3] = {FirstMaterial.Get(), SecondMaterial.Get(), ThirthMaterial.Get()};
  for (size_t i = 0; i < 3; ++i) {
    // Lists shorter than three are read as zeros, so a missing entry still gets a text.
    const int32_t count = i < rewardItemCount.size() ? rewardItemCount[i] : 0;
    const int32_t bonus = i < rewardItemBonusCount.size() ? rewardItemBonusCount[i] : 0;
    if (GUIKavraFont* label = labels[i].Get()) {
      // A count of 12 without bonus shows just the 12; with a bonus of 3 the text gets 12 and 3 as
      // separate values, not their sum.
      if (bonus < 1) label->SetText(Type_UIGameString::Forge_ItemExtract_ExtractCount, count);
      else label->SetText(Type_UIGameString::Forge_ItemExtract_BonusCount, count, bonus);
    }
    if (GUIItemSlot* icon = GItemIconMgr::AllocItemIcon(GItemSlotType::Small, parents[i], nullptr)) {
      icon->SetInfoMdb(DBC_Item::GetById(extract::kMaterials[i]), 1);
      // Each call appends its icons here, and Confirm is what returns them and empties the list.
      SlotList.emplace_back(icon);
    }
  }
}

void GUIExtractBonus::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (!m_Next) return;
  // Taken out of m_Next, so that a later onShow without a new Begin does not show old counts
  // again.
  const ExtractBonusArgs next = *std::exchange(m_Next, std::nullopt);
  SetCount(next.rewardCounts, next.bonusCounts, next.lucky);
  // This path has no animation to wait for, so Confirm may work at once.
  IsEnd = true;
  StartLuckFx();
  if (GUIKavraFont* title = TitleLabel.Get()) title->SetText(Type_UIGameString::Forge_ItemExtract_PopUpTitle);
}

// The path with the effect. IsEnd is lowered before the coroutine starts, so Confirm does nothing
// until WaitForAnimation raises it. The music paused here is resumed in the window's onClose.
void GUIExtractBonus::OnStartEffect(const std::vector<int32_t>& ItemCount, const std::vector<int32_t>& ItemBounsCount,
                                    const std::vector<bool>& IsLuck) {
  PauseMusic(true);
  IsEnd = false;
  SetCount(ItemCount, ItemBounsCount, IsLuck);
  StartCoroutine(WaitForAnimation());
  if (GSoundMgr::IsSafe())
    effSound = GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI("SO_Ui_Common_Effect_01"), false, -1.0f);
}

// Waits for the animation, then starts the luck effects and sets the bonus title. When the
// component is absent or Play fails, one frame passes instead, so IsEnd still becomes true and the
// popup can be closed.
engine::Routine GUIExtractBonus::WaitForAnimation() {
  engine::Ref<GUIExtractBonus> self(this);
  engine::Animation* ani = GetComponent<engine::Animation>();
  if (ani && ani->Play("ForgeResult")) {
    // The animation component sits on the popup's own object, so after each wait self is tested
    // before ani is touched.
    co_await engine::WaitForEndOfFrame{};
    while (self.Get() && ani->isPlaying()) co_await engine::WaitForEndOfFrame{};
  } else {
    co_await engine::WaitForEndOfFrame{};
  }
  if (!self.Get()) co_return;
  StartLuckFx();
  IsEnd = true;
  if (GUIKavraFont* title = TitleLabel.Get()) title->SetText(Type_UIGameString::Forge_ItemExtract_BonusTitle);
}

void GUIExtractBonus::StartLuckFx() {
  engine::Widget* glow[3] = {FirstItemLuckEffect.Get(), SecondItemLuckEffect.Get(), ThirthItemLuckEffect.Get()};
  engine::Widget* plane[3] = {FirstItemLuckEffect_Plane.Get(), SecondItemLuckEffect_Plane.Get(),
                              ThirthItemLuckEffect_Plane.Get()};
  // A luck list shorter than three leaves the remaining materials without effects.
  for (size_t i = 0; i < 3 && i < m_IsLuck.size(); ++i)
    if (m_IsLuck[i]) StartFx(glow[i], plane[i]);
}

// Keeps what AddFx returns so that Confirm can remove it. A null position or an empty result
// leaves out just that one effect.
void GUIExtractBonus::StartFx(engine::Widget* glowPos, engine::Widget* planePos) {
  GUIFxMgr* fx = GUIFxMgr::GetIfSafe();
  if (!fx) return;
  if (glowPos)
    if (auto made = fx->AddFx(glowPos, "EF_UI_SmallIcon_Glow", 0, false, GUIFxMgr::eZLayer::eMax)) m_FxList.push_back(made);
  if (planePos)
    if (auto made = fx->AddFx(planePos, "EF_UI_Item_Extract_Bonus", 0, false, GUIFxMgr::eZLayer::eMax))
      m_FxList.push_back(made);
}

// Closes the popup and undoes what the show has set up: icons returned, effects removed, sound
// stopped. It is ignored until IsEnd is set, so a back press cannot cut the animation short.
void GUIExtractBonus::Confirm() {
  if (!IsEnd) return;
  for (const auto& slot : SlotList)
    if (GUIItemSlot* s = slot.Get()) GItemIconMgr::FreeItemIcon(s);
  SlotList.clear();
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_FxList) GUIFxMgr::Get()->Remove(fx);
  m_FxList.clear();
  CloseWindow(false);
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) {
    ui->CloseUI<GUIWindowGUIEffect>(false);
    ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
  }
  if (effSound && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(effSound);
  // Cleared so that a further Confirm does not stop a sound this popup has already let go.
  effSound = nullptr;
}

// ---------------------------------------------------------------------------
// GUIWindowExtractBonus

void GUIWindowExtractBonus::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_ExtractBonus"));
  GUIWindow::onCreate();
}

void GUIWindowExtractBonus::onInitialize() {
  GUIWindow::onInitialize();
  wnd.Reset(GetComponentInChildren<GUIExtractBonus>(true));
}

// The counts must be stored before onShow, since the part takes them from m_Next when it is shown.
void GUIWindowExtractBonus::Begin(const ExtractBonusArgs& bonus) {
  if (GUIExtractBonus* part = wnd.Get()) part->SetNextCounts(bonus);
  onShow({});
}

void GUIWindowExtractBonus::onClose() {
  GUIWindow::onClose();
  // Counterpart of the pause in OnStartEffect; it also runs after a show without the effect, where
  // this popup paused nothing.
  PauseMusic(false);
}

// Leaves the closing to Confirm, so a back press obeys the same IsEnd rule. The result is true
// even when Confirm ignored the press.
bool GUIWindowExtractBonus::onBack() {
  if (GUIExtractBonus* part = wnd.Get()) part->Confirm();
  return true;
}
