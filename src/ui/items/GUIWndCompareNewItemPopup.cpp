/*
 * Shows new items as a stack of pooled cards and sends the equip request for the one the player
 * accepts. ShowItems opens the window and adds a card per item; a card's buttons lead back to
 * CloseWindow, which removes the top card and closes the window after the last. m_Popup is the
 * stack, its back being the top card. The window's onClose returns the remaining cards and tells
 * the notice manager that the item notice is complete, so closing must go through it.
 */
#include "ui/items/GUIWndCompareNewItemPopup.h"

#include "core/EnumNames.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/GTCPSender.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/items/GItemType.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Null stands both for a missing item manager and for a slot with no entry; callers treat either
// as nothing worn.
std::shared_ptr<GItem> WornIn(Type_EquipSlot slot) {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return nullptr;
  const auto& equip = items->GetEquip();
  auto it = equip.find(slot);
  return it == equip.end() ? nullptr : it->second;
}

void ShowLabel(const engine::Ref<GUIKavraFont>& label, bool shown) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

void GUINewItemComaparePopup::SetInfo(const std::shared_ptr<GItem>& item) {
  if (!item) {
    // A card without an item has nothing to show, so it goes straight back to the pool before any
    // icon is allocated.
    if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(gameObject());
    GLog::LogWarning("this item is null");
    return;
  }
  m_Item = item;
  // Allocated only when the card holds no icon. CloseThis clears m_Slot, so a card taken from the
  // pool again gets a new one.
  if (!m_Slot.Get()) m_Slot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Big, Dummy.Get(), nullptr));
  if (GUIItemSlot* slot = m_Slot.Get()) {
    slot->SetInfo(item);
    slot->SetForceDiactiveNewIcon();
  }
  ShowDetailinfo(item);
}

void GUINewItemComaparePopup::ShowDetailinfo(const std::shared_ptr<GItem>& item) {
  // A reused card may still show the label of its previous item, so all three are hidden and the
  // matching case turns one back on.
  ShowLabel(AttackLabel, false);
  ShowLabel(DefenceLabel, false);
  ShowLabel(GradeLabel, false);
  GItemMgr* items = GItemMgr::Get();
  if (!item || !items) return;
  const std::shared_ptr<GItem> worn = WornIn(item->GetEquipSlot());
  // An ability of 120 against a worn 100 gives 20; with nothing worn the whole 120 counts as the
  // gain. Only the attack and defence cases print it.
  const int32_t gain = item->GetTotalAbility() - (worn ? worn->GetTotalAbility() : 0);
  switch (items->GetCompareItemType(*item)) {
    case GCompareItemType::Grade: {
      const Type_ItemRare rare = item->GetRare();
      const DBC_Type_ItemRare* row = DBC_Type_ItemRare::GetById(rare);
      // Without a table row for the grade, the enum's own name is put into the text.
      const std::string name = row ? row->Name() : std::string(EnumName(rare));
      GLocalizeMgr* loc = GLocalizeMgr::Get();
      const std::string text =
          GFormat::Format(loc ? loc->FindByUIString(Type_UIGameString::BetterEquip_IncreaseGrade) : std::string(), name);
      if (GUIKavraFont* l = GradeLabel.Get()) l->SetText(DBC_Type_ItemRare::ToColorString(rare, text));
      ShowLabel(GradeLabel, true);
      break;
    }
    case GCompareItemType::Attack:
      if (GUIKavraFont* l = AttackLabel.Get()) l->SetText(Type_UIGameString::BetterEquip_IncreaseATK, gain);
      ShowLabel(AttackLabel, true);
      break;
    case GCompareItemType::Defence:
      if (GUIKavraFont* l = DefenceLabel.Get()) l->SetText(Type_UIGameString::BetterEquip_IncreaseDEF, gain);
      ShowLabel(DefenceLabel, true);
      break;
    default: break;
  }
}

void GUINewItemComaparePopup::ConfirmButton() {
  const std::shared_ptr<GItem> item = m_Item;
  if (item && item->ItemTable) {
    // A worn piece is exchanged by the two items' slots; an empty equip slot takes the item by its
    // table's SlotType. An item without a table row sends nothing, yet the card still closes.
    if (const std::shared_ptr<GItem> worn = WornIn(item->GetEquipSlot()))
      GTCPSender::ItemSwap(worn->GetSlot(), item->GetSlot());
    else
      GTCPSender::ItemEquip(item->ItemTable->SlotType, item->GetSlot());
  }
  CancelButton();
}

void GUINewItemComaparePopup::CancelButton() {
  GUIMgr* ui = GUIMgr::Get();
  auto* wnd = ui ? ui->GetUI<GUIWndCompareNewItemPopup>() : nullptr;
  // Closing goes through the window, which pops its stack, rather than freeing this card directly
  // and leaving its entry behind.
  if (wnd && wnd->IsVisible()) wnd->CloseWindow();
}

void GUINewItemComaparePopup::CloseThis() {
  // The icon sits under the card's Dummy, so it is returned to its own pool before the card is.
  if (GUIItemSlot* slot = m_Slot.Get()) GItemIconMgr::FreeItemIcon(slot);
  m_Slot.Reset();
  m_Item.reset();
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(gameObject());
}

void GUIWndCompareNewItemPopup::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = false;
  GUIWindow::onCreate();
}

void GUIWndCompareNewItemPopup::ShowItems(const std::vector<std::shared_ptr<GItem>>& items) {
  GUIMgr* ui = GUIMgr::Get();
  auto* wnd = ui ? ui->ShowUI<GUIWndCompareNewItemPopup>() : nullptr;
  if (!wnd) return;
  int32_t offset = 1;
  // Three items get offsets 1, 2 and 3, so the last one is drawn on top and is also the first to
  // be removed. A null item still uses up its number.
  for (const std::shared_ptr<GItem>& item : items) wnd->ShowPopup(item, offset++);
}

void GUIWndCompareNewItemPopup::SetAlpha(float alpha) {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* wnd = ui ? ui->GetUI<GUIWndCompareNewItemPopup>() : nullptr) wnd->SetWindowAlpha(alpha);
}

void GUIWndCompareNewItemPopup::Close() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndCompareNewItemPopup>(false);
}

void GUIWndCompareNewItemPopup::ShowPopup(const std::shared_ptr<GItem>& item, int32_t panelOffset) {
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* card = ui ? ui->AllocRecycleUI(kCardTemplate, gameObject()) : nullptr;
  if (!card) return;
  if (auto* panel = card->GetComponent<engine::Panel>()) panel->SetDepth(depth() + panelOffset);
  auto* part = card->GetComponentInChildren<GUINewItemComaparePopup>(true);
  if (!part) {
    // A template without the card part is handed back at once, or the allocated object would stay
    // under the window.
    ui->FreeRecycleUI(card);
    return;
  }
  if (engine::GameObject* root = ContentRoot()) card->transform()->SetParent(root->transform(), false);
  part->SetOwner(this);
  if (!item) {
    // SetInfo frees the card for a null item, so it is kept out of m_Popup; otherwise CloseWindow
    // would spend a press on a card that is already gone.
    part->SetInfo(item);
    return;
  }
  m_Popup.emplace_back(part);
  part->SetInfo(item);
}

void GUIWndCompareNewItemPopup::CloseWindow() {
  if (!m_Popup.empty()) {
    engine::Ref<GUINewItemComaparePopup> top = m_Popup.back();
    m_Popup.pop_back();
    if (GUINewItemComaparePopup* card = top.Get()) card->CloseThis();
  }
  // With three cards the first two calls stop here, and the third empties the stack and closes the
  // window.
  if (!m_Popup.empty()) return;
  // The close hook completes the queued notice.
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
}

void GUIWndCompareNewItemPopup::ReleaseCards() {
  // The stack is moved into a local list first, so m_Popup is already empty while the cards are
  // being freed.
  std::vector<engine::Ref<GUINewItemComaparePopup>> cards;
  cards.swap(m_Popup);
  for (auto& ref : cards)
    if (GUINewItemComaparePopup* card = ref.Get()) card->CloseThis();
}

void GUIWndCompareNewItemPopup::onClose() {
  GUIWindow::onClose();
  ReleaseCards();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->OnCompleteItem();
}

bool GUIWndCompareNewItemPopup::onBack() {
  // The back key removes one card at a time, just like the close button.
  CloseWindow();
  return true;
}
