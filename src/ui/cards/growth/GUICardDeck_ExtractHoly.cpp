/*
 * Turns the first selected card into the holy stone of its card group, for gold. The page and the
 * request both resolve the card through ExtractionOf, so the price shown and the price checked
 * come from the same table row. Accept asks, Send_Extract checks room and gold and sends, and a
 * success opens the result window without passing the answer on. The result part instead waits in
 * a coroutine for the manager's record of the sent card, fills the screen from it and then frees
 * the request.
 */
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_HolyStoneExtraction.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GHolystoneScriptTag.h"
#include "player/items/GItemMgr.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GScriptTagFormat.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// The card, its row and its extraction row, each logged when missing.
const DBC_Card_HolyStoneExtraction* ExtractionOf(uint32_t index) {
  // Goes from the card id to its card row, and from that row's GroupId to the extraction row.
  // Callers must test for null, since each of the three steps can fail.
  const GCardData* card = GCardDeckMgr::Get()->Card_Find(index);
  if (!card) {
    GLog::LogWarning("Can't Find Card. ID : {0}", index);
    return nullptr;
  }
  const DBC_Card* row = card->GetMDBData();
  if (!row) {
    GLog::LogWarning("Card_Mdb is null. ID : {0}", card->EntryID);
    return nullptr;
  }
  const DBC_Card_HolyStoneExtraction* extraction = DBC_Card_HolyStoneExtraction::FindByGroup(row->GroupId);
  if (!extraction) GLog::LogWarning("DBC_Card_HolyStoneExtraction mdb is null. ID : {0}", row->GroupId);
  return extraction;
}

}  // namespace

// -- the tab window

GUICardDeck_ExtractHolyStoneWindow::GUICardDeck_ExtractHolyStoneWindow()
    : GUICardDeck_BaseWindow({"Card_ExtractHoly", true, TypeScollReset::Top, true,
                              static_cast<int32_t>(GPrefabPathCollector::eOrder::Eighth),
                              GUICardDeck_CardsEditScroll::eType::None, GUICard_SlotCtrl::eType::CommonSwap,
                              GUISlotCardSorter::eType::Card_Common, false}) {}

// -- the page

void GUICardDeck_ExtractHolyWindow::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  m_CastOwner.Reset(dynamic_cast<GUICardDeck_ExtractHolyStoneWindow*>(owner()));
  if (!m_CastOwner.Get()) GLog::LogWarning("Cast Failed");
  // Points at the manager's own list rather than a copy, so later changes of the selection are
  // seen without fetching it again.
  m_SelectedCards = &GCardDeckMgr::Get()->Card_GetSelectedCards();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->Initialize(growth::ActOf(this, &GUICardDeck_ExtractHolyWindow::OnAccept),
                        growth::ActOf(this, &GUICardDeck_ExtractHolyWindow::OnDecline));
}

void GUICardDeck_ExtractHolyWindow::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  SetMainContext();
}

// Redraws the page for the front of the selection; further selected cards are ignored. An id of 0
// counts as no card, just like an empty list, and brings back the guide with the price and name
// emptied and the icon freed.
void GUICardDeck_ExtractHolyWindow::SetMainContext() {
  const bool any = m_SelectedCards && !m_SelectedCards->empty();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get()) confirm->ActiveCtrl(any);
  const uint32_t picked = any ? m_SelectedCards->front() : 0;
  if (picked == 0) {
    for (size_t i : {0u, 1u})
      if (GUIKavraFont* label = growth::LabelAt(m_Labels, i)) label->SetText("");
    if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 2)) guide->gameObject()->SetActive(true);
    CloseItem();
    return;
  }
  const DBC_Card_HolyStoneExtraction* extraction = ExtractionOf(picked);
  if (!extraction) return;
  const DBC_Item* stone = DBC_Item::GetById(extraction->ExtractionID);
  if (!stone) {
    GLog::LogWarning("DBC_Item mdb is null. ID : {0}", extraction->ExtractionID);
    return;
  }
  // The name shown comes from the extraction row's stone, but the icon comes from the item found
  // for that stone's holy-stone group.
  const DBC_Item* icon = GItemMgr::Get()->GetItembyHolyStoneGroupID(stone->HolystoneGroupID);
  if (!icon) {
    GLog::LogWarning("CardCollection does not exit this ID : {0}", stone->HolystoneGroupID);
    return;
  }
  if (GUIKavraFont* gold = growth::LabelAt(m_Labels, 0)) gold->SetText(GGameConst::TostringByGold(extraction->RequireGold));
  if (GUIKavraFont* name = growth::LabelAt(m_Labels, 1)) name->SetText(stone->ItemName());
  if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 2)) guide->gameObject()->SetActive(false);
  GItemIconMgr* icons = GItemIconMgr::Get();
  // One icon slot serves the page: the first card allocates it and later cards only change its
  // content. CloseItem puts the key back to DEFAULT_KEY, so the next card allocates again.
  if (m_SlotsIndex == GItemIconMgr::DEFAULT_KEY)
    m_SlotsIndex = icons->AllocIcon(icon->ID, GItemSlotType::Medium, m_IconDummy.Get(), 1);
  else
    icons->UpdateIcon(icon->ID, m_SlotsIndex, 1);
}

void GUICardDeck_ExtractHolyWindow::OnAccept() {
  growth::Ask(Type_UIGameString::Card_ExtractHoly_Extract_PopUp,
              growth::ActOf(this, &GUICardDeck_ExtractHolyWindow::Send_Extract));
}

void GUICardDeck_ExtractHolyWindow::OnDecline() {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_ExtractHolyStoneWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

// Runs after the question is confirmed, so it reads the selection and the table row afresh. Room
// is checked before gold: with both lacking, the player sees the bag notice and not the shop
// question.
void GUICardDeck_ExtractHolyWindow::Send_Extract() {
  const uint32_t picked = m_SelectedCards && !m_SelectedCards->empty() ? m_SelectedCards->front() : 0;
  if (picked == 0) {
    GLog::LogWarning("Selected Card is Empty");
    return;
  }
  const DBC_Card_HolyStoneExtraction* extraction = ExtractionOf(picked);
  if (!extraction) return;
  if (!growth::HasStoneRoom(extraction->ExtractionID)) {
    growth::Notice(Type_UIGameString::Warning, Type_UIGameString::Card_ExtractHoly_BagSlot_PopUp);
    return;
  }
  // Gold equal to the price is enough: with a price of 500, owning 500 sends the request and
  // owning 499 leads to the shop question.
  if (growth::AvatarGold() >= extraction->RequireGold) {
    GCardDeckMgr::Get()->Card_SendExtractHoly(picked, growth::OkOf(this, &GUICardDeck_ExtractHolyWindow::Recv_Success),
                                              growth::FailOf(this, &GUICardDeck_ExtractHolyWindow::Recv_Failed));
    return;
  }
  growth::Ask(Type_UIGameString::Card_ExtractHoly_ShortageGold_PopUp,
              growth::ActOf(this, &GUICardDeck_ExtractHolyWindow::MoveStore));
}

void GUICardDeck_ExtractHolyWindow::Recv_Success(const std::any& /*obj*/) {
  // Cleared before the tab refresh, so that SetMainContext finds no card and falls back to the
  // guide.
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_ExtractHolyStoneWindow* tab = m_CastOwner.Get()) {
    tab->ResetData();
    tab->UpdateData();
  }
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUICardDeck_CardExtractHolyResWindow>();
}

// The selection stays, so the page keeps showing the card that was refused.
void GUICardDeck_ExtractHolyWindow::Recv_Failed(int32_t /*count*/) {
  if (GUICardDeck_ExtractHolyStoneWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  growth::ShowServerError();
}

void GUICardDeck_ExtractHolyWindow::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

void GUICardDeck_ExtractHolyWindow::CloseItem() {
  if (m_SlotsIndex != GItemIconMgr::DEFAULT_KEY) GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  m_SlotsIndex = GItemIconMgr::DEFAULT_KEY;
}

void GUICardDeck_ExtractHolyWindow::onClose() {
  GUICardDeck_SelectedCardsList::onClose();
  CloseItem();
}

// -- the result

void GUICardDeck_ExtractHolyRes::onShow(const ObjectArray& Param) {
  m_CanBack = false;
  // A repeated show stops the routine that is still waiting, so two of them never fill the screen
  // or share the icon slot.
  if (m_Routine.IsValid()) StopCoroutine(m_Routine);
  m_Routine = StartCoroutine(SetContext(Param));
}

// Param is taken by value because the routine goes on after onShow has returned; a reference could
// be dangling after the first wait.
engine::Routine GUICardDeck_ExtractHolyRes::SetContext(ObjectArray Param) {
  // The wait below has no time limit. It ends when the manager has a record, or when onClose or a
  // new show stops the routine. The front() call further down relies on the list not being empty.
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  while (mgr->Card_GetSendDataDBCList().empty()) co_await engine::NextFrame{};
  // The base show comes only after the wait, so the result opening does not play before there is a
  // card to name.
  GUIResult_Window::onShow(Param);
  const DBC_Card* card = DBC_Card::GetById(mgr->Card_GetSendDataDBCList().front());
  if (card) {
    SetSubTitle(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_ExtractHoly_Res_SubTitle, card->CardName()),
                0);
    // The stone the server gives: the one of the card group's extraction row,
    // the row the page showed and charged for. The card's group is not looked
    // up as a spell group in the holy-stone tables: that names another stone
    // (or none) wherever the two tables disagree.
    const DBC_Card_HolyStoneExtraction* extraction = DBC_Card_HolyStoneExtraction::FindByGroup(card->GroupId);
    const DBC_Item* stone = extraction ? DBC_Item::GetById(extraction->ExtractionID) : nullptr;
    if (stone) {
      GItemIconMgr* icons = GItemIconMgr::Get();
      if (m_SlotsIndex == GItemIconMgr::DEFAULT_KEY)
        m_SlotsIndex = icons->AllocIcon(stone->ID, GItemSlotType::Medium, m_IconDummy.Get(), 1);
      else
        icons->UpdateIcon(stone->ID, m_SlotsIndex, 1);
      GHolystoneScriptTag* tag = GCUtil::GetHolyTag();
      // The tag has to be set to this stone before Format, which receives it together with the
      // stone's script.
      if (tag) tag->UpdateId(stone->ID);
      SetExplain(GScriptTagFormat::Format(stone->Script(), {static_cast<IScriptTagRequest*>(tag)}));
    } else {
      GLog::LogWarning("HolyGroup Id Does not contain table. Id: {0}", card->GroupId);
    }
  }
  // Reached also when the card or stone row is missing, so the request is freed in those cases
  // too. It must follow the last read of the sent list.
  mgr->Card_PacketClear();
  m_Routine = engine::Coroutine();
}

void GUICardDeck_ExtractHolyRes::CloseItem() {
  if (m_SlotsIndex != GItemIconMgr::DEFAULT_KEY && GItemIconMgr::IsSafe()) GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  m_SlotsIndex = GItemIconMgr::DEFAULT_KEY;
}

void GUICardDeck_ExtractHolyRes::onClose() {
  GUIResult_Window::onClose();
  // Stopped before CloseItem; a routine still waiting could otherwise allocate an icon after the
  // close, with nothing left to free it.
  if (m_Routine.IsValid()) StopCoroutine(m_Routine);
  m_Routine = engine::Coroutine();
  CloseItem();
}
