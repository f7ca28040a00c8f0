/*
 * Runs a tabbed menu where ShowTab maps an index to the window class swapped in. A tab click goes
 * through MenuSwap, which resets the closing state, swaps the window and then updates the tab bar;
 * a reserved tab goes through ShowReserveWindow instead, with the saved flag set. Closing can take
 * two passes: CloseWindow checks the default deck and may ask, and OK enters it again through
 * Exit, with m_IsCalledMessage carrying the player's consent.
 */
#include "ui/cards/GUICardDeck_MainWindow.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/badges/GNewMarkMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"

void GUICardDeck_MainWindow::onCreate() {
  m_AutoCloseSub = false;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Card_Menu"));
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Card);
  GUIMenuWindow::onCreate();
}

void GUICardDeck_MainWindow::onInitialize() {
  m_Menu.Reset(GetChildWnd<GUICardDeck_Menu>());
  GUIMenuWindow::onInitialize();
}

void GUICardDeck_MainWindow::onShow(const ObjectArray& Param) {
  GUIMenuWindow::onShow(Param);
  GCardDeckMgr::Get()->ResetPacketState();
  m_AutoCloseSub = false;
  // Consent belongs to one closing: left at Exit, it would let the next visit close with an empty
  // deck unasked.
  m_IsCalledMessage = eExit::Init;
  GCUtil::TopBarCtrl(this);
}

void GUICardDeck_MainWindow::onClose() {
  GUIMenuWindow::onClose();
  if (GNewMarkMgr::IsSafe()) GNewMarkMgr::Get()->ClearInfo(NewMarkType::Card);
  GCardDeckMgr::Get()->Card_EndNewNotice();
}

void GUICardDeck_MainWindow::ShowTab(eIndex index, bool isSaved) {
  switch (index) {
    case eIndex::First: GUIMenuWindow::MenuSwap<GUICardDeck_EditWindow>(isSaved); break;
    case eIndex::Second: GUIMenuWindow::MenuSwap<GUICardDeck_CardEnchantWindow>(isSaved); break;
    case eIndex::Third: GUIMenuWindow::MenuSwap<GUICardDeck_AwakenWindow>(isSaved); break;
    case eIndex::Fourth: GUIMenuWindow::MenuSwap<GUICardDeck_MultiplyWindow>(isSaved); break;
    case eIndex::Fifth: GUIMenuWindow::MenuSwap<GUICardDeck_ExtractHolyStoneWindow>(isSaved); break;
    case eIndex::Sixth: GUIMenuWindow::MenuSwap<GUICardDeck_ExtractDarkStoneWindow>(isSaved); break;
    case eIndex::Seventh: GUIMenuWindow::MenuSwap<GUICardDeck_SellWindow>(isSaved); break;
    default: break;
  }
}

void GUICardDeck_MainWindow::MenuSwap(eIndex clickIdx) {
  m_AutoCloseSub = false;
  m_IsCalledMessage = eExit::Init;
  GUIMenuWindow::MenuSwap(clickIdx);
  ShowTab(clickIdx, false);
  if (GUICardDeck_Menu* menu = m_Menu.Get()) menu->LateBtnUpdate(clickIdx);
}

void GUICardDeck_MainWindow::CloseWindow(bool bDelete) {
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  // A missing default deck is treated like an empty one and also asks. On the second pass, after
  // OK, the deck is still empty and only the Exit state lets the call through.
  if ((deck && deck->CardCount() > 0) || m_IsCalledMessage == eExit::Exit) {
    m_AutoCloseSub = true;
    GUIMenuWindow::CloseWindow(bDelete);
    return;
  }
  // The message box is answered later, so its callbacks hold a Ref and do nothing if the menu is
  // gone by then.
  engine::Ref<GUICardDeck_MainWindow> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Title_Notice, Type_UIGameString::Card_DeckEdit_DeckNotFull_PopUp,
      [self] {
        if (GUICardDeck_MainWindow* menu = self.Get()) menu->Exit();
      },
      [self] {
        if (GUICardDeck_MainWindow* menu = self.Get()) menu->Cancel();
      });
}

bool GUICardDeck_MainWindow::onBack() {
  const bool result = GUIMenuWindow::onBack();
  if (GUICardDeck_Menu* menu = m_Menu.Get()) menu->SetRecoveryTap(false);
  return result;
}

void GUICardDeck_MainWindow::Exit() {
  // Must be set before CloseWindow, or the empty deck would bring up the same question again.
  m_IsCalledMessage = eExit::Exit;
  CloseWindow(false);
}

// With the state back at Init, the next attempt to close an empty deck asks again.
void GUICardDeck_MainWindow::Cancel() {
  m_AutoCloseSub = false;
  m_IsCalledMessage = eExit::Init;
}

void GUICardDeck_MainWindow::ShowReserveWindow() {
  ShowTab(m_ReservationIdx, true);
  if (GUICardDeck_Menu* menu = m_Menu.Get()) menu->LateBtnUpdate(m_ReservationIdx);
  // A reservation is good for one use. It is reset only after both the swap and the tab bar have
  // read it.
  m_ReservationIdx = eIndex::First;
}

// Drops the reserved tab and moves the bar's mark back to the first tab. No window is swapped
// here.
void GUICardDeck_MainWindow::DeckEditCloseCancel() {
  m_ReservationIdx = eIndex::First;
  if (GUICardDeck_Menu* menu = m_Menu.Get()) menu->LateBtnUpdate(eIndex::First);
}
