/*
 * Turns the selected cards into dark stones and then shows what the server paid out. The page
 * keeps no list of its own: the buttons, the yield text and the request all read the selection
 * held by GCardDeckMgr, so a change there has to be followed by UpdateData. Accept asks first, and
 * Send_Extract checks again before it sends. A success clears the selection, refreshes the tab and
 * hands the typed answer to the result window, whose part stores it until its onShow takes it. The
 * result also reads the manager's record of the sent cards, so the request is freed last.
 */
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"

#include <utility>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_DarkStoneExtraction.h"
#include "net/protocol/records/CardMessages.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// The dark stone's item id, or none (logged).
std::optional<int32_t> DarkStoneItem() {
  if (const DBC_Card_DarkStoneExtraction* row = DBC_Card_DarkStoneExtraction::StoneItemRow()) return row->ExtractionID;
  GLog::LogWarning("Card_DarkStoneExtraction doesn't have Require Datas");
  return std::nullopt;
}

}  // namespace

// -- the tab window

GUICardDeck_ExtractDarkStoneWindow::GUICardDeck_ExtractDarkStoneWindow()
    : GUICardDeck_BaseWindow({"Card_ExtractDark", false, TypeScollReset::Stay, false,
                              static_cast<int32_t>(GPrefabPathCollector::eOrder::First),
                              GUICardDeck_CardsEditScroll::eType::None, GUICard_SlotCtrl::eType::Common,
                              GUISlotCardSorter::eType::Card_Common, false}) {}

// -- the page

void GUICardDeck_ExtractDarkWindow::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  // A missing stone row ends the set-up here: this method then sets neither the tab reference nor
  // the button handlers, and m_DarkStoneID keeps its default.
  const std::optional<int32_t> stone = DarkStoneItem();
  if (!stone) return;
  m_DarkStoneID = *stone;
  m_CastOwner.Reset(dynamic_cast<GUICardDeck_ExtractDarkStoneWindow*>(owner()));
  if (!m_CastOwner.Get()) GLog::LogWarning("Cast Failed");
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->Initialize(growth::ActOf(this, &GUICardDeck_ExtractDarkWindow::OnAccept),
                        growth::ActOf(this, &GUICardDeck_ExtractDarkWindow::OnDecline));
}

void GUICardDeck_ExtractDarkWindow::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->ActiveCtrl(GCardDeckMgr::Get()->Card_GetSelectedCnt() != 0);
  if (!m_Labels.empty())
    if (GUIKavraFont* yield = m_Labels[0].Get()) yield->SetText(CalculateEarnCost());
}

// Collects the table row of each selected card and lets the extraction table sum them. One missing
// card or row empties the whole text, so a partial sum is not shown as the yield.
std::string GUICardDeck_ExtractDarkWindow::CalculateEarnCost() const {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  std::vector<const DBC_Card*> rows;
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
    rows.push_back(row);
  }
  // No total and a total of 0 are different answers: the first leaves the label empty, the second
  // shows the guide.
  const std::optional<int64_t> total = DBC_Card_DarkStoneExtraction::TotalStones(rows);
  if (!total) return "";
  if (*total == 0) return GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Card_ExtractDark_SelectGuide);
  return GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_CardExtractDark_TotalDark,
                                               GGameConst::TostringByGold(*total));
}

void GUICardDeck_ExtractDarkWindow::OnAccept() {
  // Nothing to extract: the request is not even offered.
  if (GCardDeckMgr::Get()->Card_GetSelectedCnt() == 0) return;
  growth::Ask(Type_UIGameString::Card_ExtractDark_Extract_PopUp,
              growth::ActOf(this, &GUICardDeck_ExtractDarkWindow::Send_Extract));
}

void GUICardDeck_ExtractDarkWindow::OnDecline() {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_ExtractDarkStoneWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

// Runs only once the question is confirmed, and the selection is not carried along from OnAccept,
// so the count is tested again here. A bag without room ends in a notice and leaves the selection
// as it was.
void GUICardDeck_ExtractDarkWindow::Send_Extract() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  if (mgr->Card_GetSelectedCnt() == 0) return;
  if (!growth::HasStoneRoom(m_DarkStoneID)) {
    growth::Notice(Type_UIGameString::Warning, Type_UIGameString::Card_ExtractDark_BagSlot_PopUp);
    return;
  }
  mgr->Card_SendExtractDark(mgr->Card_GetSelectedCards(),
                            growth::OkOf(this, &GUICardDeck_ExtractDarkWindow::Recv_Success),
                            growth::FailOf(this, &GUICardDeck_ExtractDarkWindow::Recv_Failed));
}

// The selection is cleared before the tab is refreshed, because the refresh reads it for the
// buttons and the yield.
void GUICardDeck_ExtractDarkWindow::Recv_Success(const std::any& obj) {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_ExtractDarkStoneWindow* tab = m_CastOwner.Get()) {
    tab->ResetData();
    tab->UpdateData();
  }
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The pointer form of any_cast gives null for another type instead of throwing. The window is
  // then shown without an answer, which the result part presents as a plain success with a count
  // of 0.
  if (const auto* answer = std::any_cast<NDCardExtractDarkStone>(&obj))
    ui->OpenUI<GUICardDeck_CardExtractDarkResWindow>(
        [reply = *answer](GUICardDeck_CardExtractDarkResWindow& w) { w.Begin(reply); });
  else
    ui->ShowUI<GUICardDeck_CardExtractDarkResWindow>();
}

// The selection is not cleared, so the player can accept again with the same cards.
void GUICardDeck_ExtractDarkWindow::Recv_Failed(int32_t /*count*/) {
  if (GUICardDeck_ExtractDarkStoneWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  growth::ShowServerError();
}

// -- the result

void GUICardDeck_ExtractDarkRes::onInitialize() {
  GUIResult_Window::onInitialize();
  GUtil::UGIsNull(m_IconDummy, "m_DarkStone");
  DarkIndex = DarkStoneItem().value_or(0);
}

void GUICardDeck_ExtractDarkRes::onShow(const ObjectArray& Param) {
  GUIResult_Window::onShow(Param);
  m_CanBack = false;
  // Taking the answer empties m_Next, so a later show without Begin cannot repeat an old result.
  // The local copy has to outlive the pointer made from it on the next line.
  const std::optional<NDCardExtractDarkStone> next = std::exchange(m_Next, std::nullopt);
  const NDCardExtractDarkStone* answer = next ? &*next : nullptr;
  // Frees the icon of an earlier show first; otherwise its index would be overwritten below and
  // the icon could no longer be freed.
  CloseItem();
  m_SlotsIndex = GItemIconMgr::Get()->AllocIcon(DarkIndex, GItemSlotType::Medium, m_IconDummy.Get(), 1);
  SetTitle(answer && answer->IsLucky);
  SetSubTitle(answer ? answer->EarnCount : 0);
  // Stays behind SetSubTitle, which still needs the manager's list of sent cards.
  GCardDeckMgr::Get()->Card_PacketClear();
}

void GUICardDeck_CardExtractDarkResWindow::Begin(const NDCardExtractDarkStone& answer) {
  // The answer has to be stored before onShow, which consumes it.
  if (auto* part = GetChildWnd<GUICardDeck_ExtractDarkRes>()) part->SetNext(answer);
  onShow({});
}

void GUICardDeck_ExtractDarkRes::SetTitle(bool isLuckey) {
  GLocalizeMgr* text = GLocalizeMgr::Get();
  GUIResult_Window::SetTitle(text->FindByUIString(isLuckey ? Type_UIGameString::Card_ExtractDark_Res_BigSuccess
                                                           : Type_UIGameString::Card_ExtractDark_Res_Success));
  SetExplain(text->FindByUIString(isLuckey ? Type_UIGameString::Card_ExtractDark_Res_BonusExplain
                                           : Type_UIGameString::Card_ExtractDark_Res_DarkStoneExplain));
}

// Splits the server's count into the table total and the bonus. With a total of 10 and 13 earned,
// 13 - 10 = 3 gives the bonus line with 10 and 3; with 10 earned the difference is 0, below 1, so
// the plain line shows 10.
void GUICardDeck_ExtractDarkRes::SetSubTitle(int32_t earnCnt) {
  std::vector<const DBC_Card*> rows;
  for (int32_t entry : GCardDeckMgr::Get()->Card_GetSendDataDBCList()) rows.push_back(DBC_Card::GetById(entry));
  const std::optional<int64_t> base = DBC_Card_DarkStoneExtraction::TotalStones(rows);
  GLocalizeMgr* text = GLocalizeMgr::Get();
  std::string line;
  // Without a table total the count the server gave is all there is to say.
  if (!base || earnCnt - *base < 1)
    line = text->FormatByUIString(Type_UIGameString::Card_ExtractDark_Res_Count, earnCnt);
  else
    line = text->FormatByUIString(Type_UIGameString::Card_ExtractDark_Res_BonusCount, *base, earnCnt - *base);
  GUIResult_Window::SetSubTitle(line, 0);
}

void GUICardDeck_ExtractDarkRes::CloseItem() {
  // The reset to -1 makes a second call do nothing, which matters because both onShow and onClose
  // come here.
  if (m_SlotsIndex != -1 && GItemIconMgr::IsSafe()) GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  m_SlotsIndex = -1;
}

void GUICardDeck_ExtractDarkRes::onClose() {
  GUIResult_Window::onClose();
  CloseItem();
}
