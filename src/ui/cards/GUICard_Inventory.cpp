/*
 * Drives the deck panel from GCardDeckMgr's default deck. A tab tap goes through OnTab to
 * _UpdateData, which either redraws at once or asks the server to change the default deck; the
 * reply comes back through Recv_Success, which redraws, or Recv_Failed, which puts the tab back.
 * m_CurIdx is the tab shown or asked for, so it can differ from the manager's default index while
 * a request is pending. LabelUpdate ends in MoveHelp, which keeps the hint in step with the room
 * left in the deck.
 */
#include "ui/cards/GUICard_Inventory.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/TweenPosition.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/cards/GUICard_SupplierbyScroll.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

void GUICard_Inventory::onInitialize() {
  GUICardDeck_CardsListScroll::onInitialize();
  m_CurIdx = GCardDeckMgr::Get()->Deck_GetDefaultIndex();
}

void GUICard_Inventory::onClose() {
  StopHelp();
  GUICardDeck_CardsListScroll::onClose();
}

// The arguments are ignored: the slot type is fixed to Inventory and the rest comes from the
// panel's own members. CreateInstance has to come before _UpdateData, which may call Show on the
// supplier straight away.
void GUICard_Inventory::_Show(GUICard_SlotCtrl::eType /*type*/, int32_t /*amount*/, Action /*click*/,
                              Action /*longTap*/, engine::ScrollView* /*scroll*/, engine::Vector3 /*scale*/,
                              bool /*visible*/) {
  if (engine::GameObject* help = m_Help.Get()) {
    if (const engine::GameObject* start = m_DummyStart.Get())
      help->transform()->SetLocalPosition(start->transform()->localPosition());
    help->SetActive(false);
  }
  m_SlotType = GUICard_SlotCtrl::eType::Inventory;
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get())
    supplier->CreateInstance(m_SlotType, m_Amount, m_WindowOwner.Get(), m_Click, m_Longtap, nullptr, m_Scale, true);
  _UpdateData(m_CurIdx);
  // Needed here too, because _UpdateData reaches MoveHelp directly only when the index is already
  // the default deck's.
  MoveHelp();
}

void GUICard_Inventory::OnTab(int32_t tab) {
  if (tab != m_CurIdx) _UpdateData(tab);
}

// Setting m_CurIdx before the reply lets DrawTabs mark the requested tab immediately. An index
// with no deck falls back to the default deck's index and sends nothing.
void GUICard_Inventory::_UpdateData(int32_t index) {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  if (supplier) supplier->SetEditState(GUICard_Supplier::eUIState::None);
  m_CurIdx = index;
  if (index == mgr->Deck_GetDefaultIndex()) {
    mgr->UI_DefaultStateUpdate();
    if (supplier) supplier->Show(ObjectArray{m_Sorttype, true, TypeScollReset::Top});
    if (GUIWndBase* owner = m_WindowOwner.Get()) owner->UpdateData();
    LabelUpdate();
  } else if (const GCardDeckData* deck = mgr->Deck_GetbyIndex(index)) {
    // The reply can arrive after the panel is gone, so the callbacks hold a Ref and check it
    // instead of capturing this.
    engine::Ref<GUICard_Inventory> self(this);
    mgr->Deck_SendSetDefault(
        deck->ID,
        [self](const std::any& obj) {
          if (GUICard_Inventory* panel = self.Get()) panel->Recv_Success(obj);
        },
        [self](int32_t code) {
          if (GUICard_Inventory* panel = self.Get()) panel->Recv_Failed(code);
        });
  } else {
    m_CurIdx = mgr->Deck_GetDefaultIndex();
  }
  DrawTabs();
}

void GUICard_Inventory::DrawTabs() {
  for (size_t i = 0; i < m_DeckSlots.size(); ++i)
    if (GUIObject_Switcher* tab = m_DeckSlots[i].Get()) tab->Active(static_cast<int>(i) == m_CurIdx ? 1 : 0);
}

void GUICard_Inventory::OnSortClick() {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->SetEditState(GUICard_Supplier::eUIState::None);
}

void GUICard_Inventory::HelpActiveOff() {
  if (engine::GameObject* help = m_Help.Get()) help->SetActive(false);
}

// The tabs need no redraw here, since _UpdateData marked the new tab when it sent the request.
void GUICard_Inventory::Refresh() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  mgr->Card_PacketClear();
  mgr->UI_DefaultStateUpdate();
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get())
    supplier->Show(ObjectArray{m_Sorttype, true, TypeScollReset::Top});
  if (auto* list = dynamic_cast<GUICardDeck_CardsEditScrollWindow*>(m_WindowOwner.Get())) list->ResetData();
  LabelUpdate();
}

void GUICard_Inventory::UpdateAutoResult() { Refresh(); }

void GUICard_Inventory::Recv_Success(const std::any& /*obj*/) { Refresh(); }

void GUICard_Inventory::Recv_Failed(int32_t /*count*/) {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  mgr->Card_PacketClear();
  // The tab asked for stays the default only with the server's yes.
  m_CurIdx = mgr->Deck_GetDefaultIndex();
  DrawTabs();
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                Type_UIGameString::Error_ServerError);
}

// The hint shows the room left: a limit of 30 with 22 cards gives 8. The deck number counts from
// one, so m_CurIdx 0 reads as 1. Without a default deck the old texts stay.
void GUICard_Inventory::LabelUpdate() {
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  if (!deck) return;
  if (GUIKavraFont* help = m_HelpLabel.Get())
    help->SetText(Type_UIGameString::Card_Inventory_EnableEquip, deck->MaxCount() - deck->CardCount());
  // An index past the end or an empty reference gives null, so a panel with fewer labels skips
  // those texts.
  auto label = [this](size_t i) { return i < m_Lables.size() ? m_Lables[i].Get() : nullptr; };
  if (GUIKavraFont* l = label(0)) l->SetText(std::to_string(deck->MaxCount()));
  if (GUIKavraFont* l = label(1)) l->SetText(std::to_string(deck->Score));
  if (GUIKavraFont* l = label(2)) l->SetText(Type_UIGameString::Card_Inventory_SetCount, m_CurIdx + 1);
  if (GUIKavraFont* l = label(3)) l->SetText(std::to_string(deck->CardCount()));
  MoveHelp();
}

// Clearing the finish callback matters as much as stopping the tween: a hide left over from an
// earlier slide back could otherwise fire at the end of a new slide in.
void GUICard_Inventory::StopHelp() {
  engine::GameObject* help = m_Help.Get();
  if (!help) return;
  if (auto* tween = help->GetComponent<engine::TweenPosition>()) {
    tween->ClearOnFinished();
    tween->SetEnabled(false);
  }
}

void GUICard_Inventory::MoveHelp() {
  StopHelp();
  engine::GameObject* help = m_Help.Get();
  const engine::GameObject* start = m_DummyStart.Get();
  const engine::GameObject* target = m_DummyTarget.Get();
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  if (!help || !start || !target || !deck) return;
  const engine::Vector3 from = start->transform()->localPosition();
  // While there is room the hint restarts from the start marker and moves along y alone: from y
  // -40 to a target y of 0, say, with x and z unchanged.
  if (!deck->IsFullDeck()) {
    help->transform()->SetLocalPosition(from);
    help->SetActive(true);
    engine::TweenPosition::Begin(help, kHelpMoveTime,
                                 engine::Vector3{from.x, target->transform()->localPosition().y, from.z});
    return;
  }
  // The deck is full. A hidden hint has nothing to slide back, and a visible one returns from
  // where it stands now, so a slide cut short does not jump.
  if (!help->activeSelf()) return;
  const engine::Vector3 at = help->transform()->localPosition();
  engine::TweenPosition* back = engine::TweenPosition::Begin(help, kHelpMoveTime, engine::Vector3{at.x, from.y, at.z});
  engine::Ref<engine::GameObject> hint(help);
  if (back)
    back->SetOnFinished([hint] {
      if (engine::GameObject* h = hint.Get()) h->SetActive(false);
    });
}

// Shows the hint at rest on the start marker, without a tween and whatever the deck's count.
void GUICard_Inventory::MoveHelpInit() {
  StopHelp();
  engine::GameObject* help = m_Help.Get();
  if (!help) return;
  if (const engine::GameObject* start = m_DummyStart.Get())
    help->transform()->SetLocalPosition(start->transform()->localPosition());
  help->SetActive(true);
}
