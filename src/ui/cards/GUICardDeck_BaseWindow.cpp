/*
 * Runs the growth tabs from show to refresh. ShowTab copies the tab's setup into the list window
 * and the card manager, then runs the base show, which resets the selection in PreShow, and last
 * opens the list as a sub-window. The picks live in GCardDeckMgr rather than in a window, so the
 * page and the list have to be refreshed after a change. The result shells find their part on
 * initialize and ask it at the back key whether the screen may close.
 */
#include "ui/cards/GUICardDeck_BaseWindow.h"

#include "cards/collection/GCardDeckMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/widgets/GCUtil.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIResult_Window.h"

namespace {

using eOrder = GPrefabPathCollector::eOrder;
using eWnd = GUICardDeck_CardsEditScroll::eType;
using eSlot = GUICard_SlotCtrl::eType;
using eSort = GUISlotCardSorter::eType;

// Searches the direct children only, in list order, and gives the first match. An empty entry is
// passed over, since dynamic_cast on a null pointer gives null.
template <class T>
T* FirstChildOf(const GUIWndBase& wnd) {
  for (const auto& child : wnd.m_listChild)
    if (auto* part = dynamic_cast<T*>(child.Get())) return part;
  return nullptr;
}

}  // namespace

// -- the selection page

void GUICardDeck_SelectedCardsList::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  GUICard_Supplier* supplier = m_Supplier.Get();
  if (!supplier) return;
  // The click action holds a Ref and tests it when it runs, so a click that arrives without a
  // supplier does nothing.
  engine::Ref<GUICard_Supplier> slots(supplier);
  supplier->CreateInstance(
      eSlot::SelectedOnly, m_Amount, owner(),
      [slots] {
        if (GUICard_Supplier* s = slots.Get()) s->UpdateData();
      },
      nullptr, nullptr, engine::Vector3{m_CardScale, m_CardScale, m_CardScale}, false);
  supplier->Show(ObjectArray{});
  UpdateData();
}

void GUICardDeck_SelectedCardsList::UpdateData() {
  GUIWndBase::UpdateData();
  if (GUICard_Supplier* supplier = m_Supplier.Get()) supplier->UpdateData();
}

// The supplier is emptied here because the next onShow calls CreateInstance on it again.
void GUICardDeck_SelectedCardsList::onClose() {
  GUIWndBase::onClose();
  if (GUICard_Supplier* supplier = m_Supplier.Get()) supplier->Clear();
}

// -- the tab window base

void GUICardDeck_BaseWindow::onCreate() {
  m_PrefabName = m_Setup.prefab;
  m_AutoSort = m_Setup.autoSort;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(m_PrefabName));
  GUIWindow::onCreate();
}

void GUICardDeck_BaseWindow::onInitialize() {
  // A page already set is kept; the child search is only the fallback.
  if (!m_Script.Get()) m_Script.Reset(FirstChildOf<GUICardDeck_SelectedCardsList>(*this));
  GUIWindow::onInitialize();
  // The list is loaded here but opened only in ShowTab, because the list has to exist before a
  // show can configure it.
  if (GUIMgr* ui = GUIMgr::Get()) m_ListScroll.Reset(ui->LoadUI<GUICardDeck_CardsListScrollWindow>());
}

// Uses m_CardType and m_WndType as they stand, so ShowTab must fill them before it calls this. The
// list gets both before the window itself is shown.
void GUICardDeck_BaseWindow::onShow(const ObjectArray& Param) {
  if (GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get()) {
    list->OverrideScrollItemType(m_CardType);
    list->ShowAddableUI(m_WndType);
  }
  PreShow();
  GUIWindow::onShow(Param);
}

void GUICardDeck_BaseWindow::ShowTab(const ObjectArray& Param) {
  if (GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get()) {
    list->ChangeScrollRefreshType(m_Setup.refresh);
    list->IsExceptSelected(m_Setup.exceptSelected);
  }
  m_CardType = m_Setup.cardType;
  m_WndType = m_Setup.wndType;
  // The selection limit follows the page's slot count: with the default m_Amount of 6, six cards
  // can be picked. Without a page the manager keeps its earlier limit.
  if (const GUICardDeck_SelectedCardsList* page = m_Script.Get()) GCardDeckMgr::Get()->Card_SetSelectMax(page->m_Amount);
  // The qualified call matters: a plain onShow would dispatch to the tab's override, which calls
  // ShowTab again without end.
  GUICardDeck_BaseWindow::onShow(Param);
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  const int32_t sort = m_Setup.withSortType ? static_cast<int32_t>(m_Setup.sortType) : 0;
  // The list is opened after the base show, so PreShow has already settled the selection and the
  // state flag that the list's first fill depends on. Begin hands over this window as owner, which
  // lets the list's option button refresh the tab.
  AddSubWindow(ui->OpenUI<GUICardDeck_CardsListScrollWindow>(
      [slot = m_Setup.slotType, self = engine::Ref<GUIWndBase>(this), sort](GUICardDeck_CardsListScrollWindow& w) {
        w.Begin(slot, self.Get(), sort);
      }));
}

void GUICardDeck_BaseWindow::PreShow() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // Clearing comes before the carried card is added; the other way round the card would be lost.
  mgr->Card_ClearSelected();
  // The carried card is used once: the id and the flag are both reset here, so the next show
  // starts empty unless they are set again.
  if (mgr->Card_GetLastAlive()) {
    // A shortcut that cleared the card carries none over: no id 0 in the selection.
    if (mgr->Card_GetLastSelected() != 0) mgr->Card_AddSelected(mgr->Card_GetLastSelected());
    mgr->Card_ClearLastSelected();
    mgr->Card_SetLastAlive(false);
  }
  if (GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get()) list->SetStateUpdateType(false);
}

void GUICardDeck_BaseWindow::UpdateData() {
  GUIWindow::UpdateData();
  GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get();
  if (!list) return;
  // Sorting runs before the rows are redrawn, so they show the new order. With m_AutoSort off the
  // rows are refreshed without that step.
  if (m_AutoSort) list->SortUpdate();
  list->UpdateData();
  list->LabelUpdate();
}

void GUICardDeck_BaseWindow::ResetData() {
  if (GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get()) list->ResetData();
}

bool GUICardDeck_BaseWindow::GetAwakeSort() {
  GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get();
  return list && list->GetAwakeSort();
}

bool GUICardDeck_BaseWindow::GetSynthesisSort() {
  GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get();
  return list && list->GetSynthesisSort();
}

// Answers false whatever the base returned, so the tab does not swallow the key.
bool GUICardDeck_BaseWindow::onBack() {
  GUIWindow::onBack();
  return false;
}

// -- the four tabs

GUICardDeck_CardEnchantWindow::GUICardDeck_CardEnchantWindow()
    : GUICardDeck_BaseWindow({"Card_Enchant", true, TypeScollReset::Top, true, static_cast<int32_t>(eOrder::Fourth),
                              eWnd::None, eSlot::Enchant, eSort::Card_Reinforce}) {}

engine::GameObject* GUICardDeck_CardEnchantWindow::GetScrollitem(int index) {
  GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get();
  return list ? list->GetScrollitem(index) : nullptr;
}

GUICardDeck_AwakenWindow::GUICardDeck_AwakenWindow()
    : GUICardDeck_BaseWindow({"Card_Awaken", true, TypeScollReset::Top, true, static_cast<int32_t>(eOrder::Eighth),
                              eWnd::Awaken, eSlot::CommonSwap, eSort::Card_Common}) {}

GUICardDeck_MultiplyWindow::GUICardDeck_MultiplyWindow()
    : GUICardDeck_BaseWindow({"Card_Synthesis", true, TypeScollReset::Top, true,
                              static_cast<int32_t>(eOrder::Eighth), eWnd::Synthesis, eSlot::CommonSwap,
                              eSort::Card_Common}) {}

void GUICardDeck_MultiplyWindow::UpdateData() {
  eSort type = eSort::Card_Common;
  if (GetSynthesisSort()) {
    const int32_t picked = GCardDeckMgr::Get()->Card_GetSelectedCnt();
    type = picked == 1 || picked == 2 ? eSort::Card_SynthesisSE : eSort::Card_Synthesis;
  }
  if (GUICardDeck_CardsListScrollWindow* list = m_ListScroll.Get()) {
    // The sort type must be stored before ResetData, which passes it to the supplier. With the
    // toggle on, 2 picks give Card_SynthesisSE, while 0 or 3 give Card_Synthesis.
    list->ChangeSortType(static_cast<int32_t>(type));
    list->ResetData();
  }
  GUICardDeck_BaseWindow::UpdateData();
}

GUICardDeck_SellWindow::GUICardDeck_SellWindow()
    : GUICardDeck_BaseWindow({"Card_Sell", false, TypeScollReset::Stay, false, static_cast<int32_t>(eOrder::First),
                              eWnd::None, eSlot::Common, eSort::Card_Common}) {}

// -- the result shells

void GUICardDeck_ResultShell::onCreate() {
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eTop;
  // The setting can only switch the black panel off; when it is true the window's own default
  // stays.
  if (!m_BlackPanel) m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(m_Prefab));
  GUIWindow::onCreate();
}

void GUICardDeck_ResultShell::onInitialize() {
  GUIWindow::onInitialize();
  // A common result window wins over a GUICardDeck_ResultPart if the prefab has both, as the
  // second search runs only when the first found nothing.
  if (!m_Script.Get()) m_Script.Reset(FirstChildOf<GUIResult_Window>(*this));
  if (!m_Script.Get()) m_Script.Reset(FirstChildOf<GUICardDeck_ResultPart>(*this));
}

void GUICardDeck_ResultShell::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (m_TopBar) GCUtil::TopBarCtrl(this);
}

// m_Script is held as the plain window part, so the casts decide whose CanBack is asked. With no
// part both casts give null and the answer is true, so an empty shell can still be closed.
bool GUICardDeck_ResultShell::PartAllowsBack() const {
  const GUIWndBase* part = m_Script.Get();
  if (const auto* common = dynamic_cast<const GUIResult_Window*>(part)) return common->CanBack();
  if (const auto* timed = dynamic_cast<const GUICardDeck_ResultPart*>(part)) return timed->CanBack();
  return true;
}

bool GUICardDeck_ResultShell::onBack() {
  if (!PartAllowsBack()) return true;
  // The base's answer is kept in a local before CloseUI, so no member is read once the window has
  // been closed.
  const bool answer = GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return answer;
}
