/*
 * Turns the card selection held by GCardDeckMgr into a sale. UpdateData derives the button state
 * and the earnings text from that selection, and this page keeps no copy of it. OnAccept only
 * asks; OK runs Send_Sell, and the answer comes back to Recv_Success or Recv_Failed, which refresh
 * the tab through m_CastOwner.
 */
#include "ui/cards/growth/GUICardDeck_SelectCardSellWindow.h"

#include <optional>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardDeck_SelectCardSellWindow::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  // In a window of another type the cast gives null; each later use of m_CastOwner tests for that,
  // so the page still works but refreshes no tab.
  m_CastOwner.Reset(dynamic_cast<GUICardDeck_SellWindow*>(owner()));
  if (!m_CastOwner.Get()) GLog::LogWarning("Cast Failed");
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->Initialize(growth::ActOf(this, &GUICardDeck_SelectCardSellWindow::OnAccept),
                        growth::ActOf(this, &GUICardDeck_SelectCardSellWindow::OnDecline));
}

void GUICardDeck_SelectCardSellWindow::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->ActiveCtrl(GCardDeckMgr::Get()->Card_GetSelectedCnt() > 0);
  if (!m_Labels.empty())
    if (GUIKavraFont* earn = m_Labels[0].Get()) earn->SetText(CalculateEarnCost());
}

std::string GUICardDeck_SelectCardSellWindow::CalculateEarnCost() const {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  int64_t total = 0;
  // One card that cannot be resolved voids the whole text, so the player never sees a partial sum.
  // Two cards worth 100 and 250 give 350.
  for (uint32_t id : mgr->Card_GetSelectedCards()) {
    const GCardData* card = mgr->Card_Find(id);
    if (!card) {
      GLog::LogWarning("carddata is null. ID : {0}", id);
      return "";
    }
    const DBC_Card* row = card->GetMDBData();
    if (!row) {
      GLog::LogWarning("mdb is null. ID : {0}", card->EntryID);
      return "";
    }
    total += row->SellGold;
  }
  if (total == 0) return GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Card_CardSell_SellGuide);
  return GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_CardSell_TotalGoldGuide, total);
}

void GUICardDeck_SelectCardSellWindow::OnAccept() {
  growth::Ask(Type_UIGameString::Card_CardSell_Sell_PopUp,
              growth::ActOf(this, &GUICardDeck_SelectCardSellWindow::Send_Sell));
}

void GUICardDeck_SelectCardSellWindow::OnDecline() {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_SellWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

// The selection is read when the player confirms, not when the question opens.
void GUICardDeck_SelectCardSellWindow::Send_Sell() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  mgr->Card_SendSell(mgr->Card_GetSelectedCards(), growth::OkOf(this, &GUICardDeck_SelectCardSellWindow::Recv_Success),
                     growth::FailOf(this, &GUICardDeck_SelectCardSellWindow::Recv_Failed));
}

void GUICardDeck_SelectCardSellWindow::Recv_Success(const std::any& /*reply*/) {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // The selection is emptied before the tab refreshes, so that UpdateData does not count the sold
  // cards again.
  mgr->Card_ClearSelected();
  if (GUICardDeck_SellWindow* tab = m_CastOwner.Get()) {
    tab->ResetData();
    tab->UpdateData();
  }
  int64_t total = 0;
  // Works from the entries recorded for the request, since the selection is already empty here. An
  // entry without a row adds nothing, where CalculateEarnCost would give up.
  for (int32_t entry : mgr->Card_GetSendDataDBCList())
    if (const DBC_Card* row = DBC_Card::GetById(entry)) total += row->SellGold;
  growth::Notice(Type_UIGameString::Title_Notice,
                 GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_CardSell_TotalGold_PopUp, total));
  mgr->Card_PacketClear();
}

void GUICardDeck_SelectCardSellWindow::Recv_Failed(int32_t /*code*/) {
  // Nothing was sold, so the tab is refreshed without the ResetData that a success needs.
  if (GUICardDeck_SellWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  GCardDeckMgr::Get()->Card_PacketClear();
  // A refusal the player cannot see would read as a sale.
  growth::ShowServerError();
}
