/*
 * Shows the owned cards a page at a time and keeps two counters beside them. The page's onShow
 * unpacks the positional parameters, has the supplier create its cards and wraps the click so that
 * the counters follow it. Page turns and the option button change state in the supplier or the
 * card manager and then go through UpdateData, which redraws cards and counters together. The
 * window class finds the page among its children and forwards calls to it.
 */
#include "ui/cards/GUICardDeck_CardsListPage.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/cards/CardWindowParams.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardDeck_CardsListPage::onInitialize() {
  GUIWndBase::onInitialize();
  GUtil::UGIsNull(m_SelectedCardsCountLabel, "m_SelectedCardsCountLabel");
  GUtil::UGIsNull(m_TotalCardsCountLabel, "m_TotalCardsCountLabel");
}

// Parameters after the first may be left out. A list of [type, owner] gives no click, no long tap
// and a scale of 1, 1, 1. An empty list stops after the base show, leaving the supplier and the
// counters untouched.
void GUICardDeck_CardsListPage::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (Param.empty()) {
    GLog::LogWarning("This WndBase needs some params.");
    return;
  }
  const auto type = cardparams::EnumAt(Param, 0, GUICard_SlotCtrl::eType::None);
  // Kept as a member because On_Option needs the owner long after the show.
  m_WindowOwner.Reset(cardparams::PartAt(Param, 1));
  std::function<void()> click = cardparams::ActionAt(Param, 2);
  std::function<void()> longTap = cardparams::ActionAt(Param, 3);
  const engine::Vector3 scale = cardparams::VectorAt(Param, 4, engine::Vector3{1, 1, 1});
  GUICard_SupplierbyPage* supplier = m_Supplier.Get();
  if (!supplier) return;
  engine::Ref<GUICardDeck_CardsListPage> self(this);
  supplier->CreateInstance(
      type, m_Amount, m_WindowOwner.Get(),
      [click, self] {
        // The caller's action runs first, so the counters include whatever it did to the
        // selection. It is tested because calling an empty std::function throws.
        if (click) click();
        if (GUICardDeck_CardsListPage* page = self.Get()) page->LabelUpdate();
      },
      longTap, nullptr, scale, false);
  supplier->Show(ObjectArray{});
  LabelUpdate();
}

// Both numbers are read afresh from the card manager, so this can be called at any time. With
// nothing selected the label is hidden and its old text stays until the next selection.
void GUICardDeck_CardsListPage::LabelUpdate() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const int32_t selected = mgr->Card_GetSelectedCnt();
  if (GUIKavraFont* label = m_SelectedCardsCountLabel.Get()) {
    label->gameObject()->SetActive(selected != 0);
    if (selected != 0) label->SetText(Type_UIGameString::Card_DeckEdit_SelectedCount, selected);
  }
  if (GUIKavraFont* label = m_TotalCardsCountLabel.Get())
    label->SetText(Type_UIGameString::Card_ExtractHoly_CardCount, mgr->Card_GetCardCount());
}

void GUICardDeck_CardsListPage::UpdateData() {
  GUIWndBase::UpdateData();
  if (GUICard_SupplierbyPage* supplier = m_Supplier.Get()) supplier->UpdateData();
  // The counters follow every refresh (the option button and page turns change the selection).
  LabelUpdate();
}

void GUICardDeck_CardsListPage::ResetData() {
  if (GUICard_SupplierbyPage* supplier = m_Supplier.Get()) supplier->ResetData(ObjectArray{});
}

// The supplier turns the page, then UpdateData redraws the cards and the counters.
void GUICardDeck_CardsListPage::On_MoveRight() {
  if (GUICard_SupplierbyPage* supplier = m_Supplier.Get()) supplier->MoveRight();
  UpdateData();
}

void GUICardDeck_CardsListPage::On_MoveLeft() {
  if (GUICard_SupplierbyPage* supplier = m_Supplier.Get()) supplier->MoveLeft();
  UpdateData();
}

// The manager changes the shared selection without touching any window, so this page and its owner
// are both refreshed. The owner is null when the show parameters named none.
void GUICardDeck_CardsListPage::On_Option() {
  GCardDeckMgr::Get()->Card_SelectDownGradeCards();
  UpdateData();
  if (GUIWndBase* owner = m_WindowOwner.Get()) owner->UpdateData();
}

void GUICardDeck_CardsListPage::onClose() {
  GUIWndBase::onClose();
  if (GUICard_SupplierbyPage* supplier = m_Supplier.Get()) supplier->Clear();
}

void GUICardDeck_CardsListPageWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(m_PrefabName));
  GUIWindow::onCreate();
}

void GUICardDeck_CardsListPageWindow::onInitialize() {
  GUIWindow::onInitialize();
  // The search follows the base initialize and is skipped when the part is already set. If none is
  // found, the forwarding methods below do nothing.
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICardDeck_CardsListPage>());
}

void GUICardDeck_CardsListPageWindow::onClose() { GUIWindow::onClose(); }

// Closes itself through the UI manager, then answers false whatever the base returned.
bool GUICardDeck_CardsListPageWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return false;
}

void GUICardDeck_CardsListPageWindow::LabelUpdate() {
  if (GUICardDeck_CardsListPage* page = m_Script.Get()) page->LabelUpdate();
}

void GUICardDeck_CardsListPageWindow::ResetData() {
  if (GUICardDeck_CardsListPage* page = m_Script.Get()) page->ResetData();
}
