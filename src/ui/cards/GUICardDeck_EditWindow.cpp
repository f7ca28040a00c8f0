/*
 * Keeps two card lists complementary by comparing card ids with the default deck and moving single
 * cards between the deck panel and the collection list. Showing the window clears the selection,
 * lends the panel a setup for the length of the base show, then opens the list as a sub-window.
 * The update methods gather the cards that went back to the list in m_RemovedCard, and PlayRemoved
 * hands them on and empties the buffer. Cards outside the list's current usage tab are left out of
 * this comparison.
 */
#include "ui/cards/GUICardDeck_EditWindow.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/cards/GUICard_Inventory.h"
#include "ui/framework/GUIMgr.h"

namespace {

bool Holds(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The card is in the list's usage tab (0: every usage).
bool InCategory(const GCardData& card, int32_t category) {
  if (category == 0) return true;
  const DBC_Card* row = DBC_Card::GetById(card.EntryID);
  // A card without a table row belongs to no tab except 0.
  return row && row->UsageType == category;
}

}  // namespace

// Looks the panel up again whenever the reference is empty. The result is the guard to test before
// m_Script is used.
bool GUICardDeck_EditWindow::Bind() {
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICard_Inventory>());
  return m_Script.Get() != nullptr;
}

void GUICardDeck_EditWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_PrefabName = "Card_DeckEditor";
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(m_PrefabName));
  GUIWindow::onCreate();
}

void GUICardDeck_EditWindow::onInitialize() {
  Bind();
  m_IsClose = true;
  GUIWindow::onInitialize();
  if (GUIMgr* ui = GUIMgr::Get()) m_ListScroll.Reset(ui->LoadUI<GUICardDeck_CardsEditScrollWindow>());
}

void GUICardDeck_EditWindow::onShow(const ObjectArray& /*Param*/) {
  // A second show without a close in between does nothing; otherwise it would clear the player's
  // selection and open the list again.
  if (!m_IsClose) return;
  m_IsClose = false;
  GUICardDeck_CardsEditScrollWindow* list = m_ListScroll.Get();
  if (list) list->ShowAddableUI(GUICardDeck_CardsEditScroll::eType::Edit);
  GCardDeckMgr::Get()->Card_ClearSelected();
  // The deck panel shows its cards as the inventory's, reporting to the collection list.
  if (Bind())
    m_Script->SetNext(GUICardDeck_CardsListScroll::Setup{GUICard_SlotCtrl::eType::Inventory,
                                                         engine::Ref<GUIWndBase>(list), 0});
  GUIWindow::onShow({});
  if (Bind()) m_Script->SetNext(std::nullopt);
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  GUICardDeck_CardsEditScrollWindow* shown = ui->OpenUI<GUICardDeck_CardsEditScrollWindow>(
      [self = engine::Ref<GUIWndBase>(this)](GUICardDeck_CardsEditScrollWindow& w) {
        w.Begin(GUICard_SlotCtrl::eType::Edit, self.Get(), static_cast<int32_t>(GUISlotCardSorter::eType::Card_Edit));
      });
  AddSubWindow(shown);
}

void GUICardDeck_EditWindow::onClose() {
  GUIWindow::onClose();
  m_IsClose = true;
}

bool GUICardDeck_EditWindow::onBack() {
  GUIWindow::onBack();
  // The base handler still runs, but its answer is dropped and the caller gets false.
  return false;
}

void GUICardDeck_EditWindow::LabelUpdate() {
  if (Bind()) m_Script->LabelUpdate();
}

void GUICardDeck_EditWindow::UpdateCards(const std::vector<uint32_t>& cardIds) {
  if (Bind()) m_Script->UpdateCards(cardIds);
  if (GUICardDeck_CardsEditScrollWindow* list = m_ListScroll.Get()) list->UpdateData();
}

void GUICardDeck_EditWindow::ReconcileList(const std::vector<uint32_t>& deck) {
  GUICardDeck_CardsEditScrollWindow* window = m_ListScroll.Get();
  GUICardDeck_CardsEditScroll* list = window ? window->GetScript() : nullptr;
  if (!list) return;
  const auto category = static_cast<int32_t>(list->Category());
  for (const GCardData& card : GCardDeckMgr::Get()->Card_GetList()) {
    if (!InCategory(card, category)) continue;
    // A deck card leaves the list and any other card is offered to it. Only ids for which AddCard
    // returns true are remembered, so cards it turns down are not replayed by PlayRemoved.
    if (Holds(deck, card.ObjectID))
      list->RemoveCard(card.ObjectID);
    else if (list->AddCard(card.ObjectID, true))
      m_RemovedCard.push_back(card.ObjectID);
  }
}

void GUICardDeck_EditWindow::PlayRemoved() {
  if (GUICardDeck_CardsEditScrollWindow* list = m_ListScroll.Get())
    for (uint32_t id : m_RemovedCard) list->UpdateRemove(id);
  // Cleared even when there is no list window, so old ids do not turn up in the next update.
  m_RemovedCard.clear();
}

void GUICardDeck_EditWindow::VerifyUpdate() {
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  if (!Bind() || !deck) return;
  const std::vector<uint32_t> panel = m_Script->Listed();
  const std::vector<uint32_t>& cards = deck->Cards;
  // The sizes tell the direction of the change. With panel {11, 12} and deck {11, 12, 13} one card
  // came in: both panel cards must still be in the deck, then cards[2], which is 13, is added.
  // This relies on a new card standing last in the deck's list.
  if (panel.size() + 1 == cards.size()) {
    const auto held = std::count_if(panel.begin(), panel.end(), [&](uint32_t id) { return Holds(cards, id); });
    if (static_cast<size_t>(held) != panel.size()) {
      GLog::LogWarning("Update Failed");
      return;
    }
    m_Script->AddCard(cards[panel.size()], true);
  } else if (panel.size() == cards.size() + 1) {
    // With panel {11, 12, 13} and deck {11, 13} the only id missing from the deck is 12, and it is
    // removed. With deck {11, 14} two ids are missing, so this was no single removal and nothing
    // is changed.
    std::vector<uint32_t> gone;
    for (uint32_t id : panel)
      if (!Holds(cards, id)) gone.push_back(id);
    if (gone.size() != 1) {
      GLog::LogWarning("Update Failed");
      return;
    }
    m_Script->RemoveCard(gone.front());
  } else {
    // Equal sizes, or a difference above one, cannot come from a single card.
    GLog::LogCounter0("Update Failed");
    return;
  }
  // The collection list is touched only after the panel's checks have passed, so the early returns
  // above leave both lists alone.
  ReconcileList(cards);
  if (GUICardDeck_CardsEditScrollWindow* list = m_ListScroll.Get()) list->UpdateData();
  PlayRemoved();
}

void GUICardDeck_EditWindow::AutoUpdate() {
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  if (!Bind() || !deck) return;
  const std::vector<uint32_t> panel = m_Script->Listed();
  GUICardDeck_CardsEditScrollWindow* window = m_ListScroll.Get();
  GUICardDeck_CardsEditScroll* list = window ? window->GetScript() : nullptr;
  // Without a list the category falls back to 0, so the panel can still receive deck cards of
  // every usage.
  const int32_t category = list ? static_cast<int32_t>(list->Category()) : 0;
  for (const GCardData& card : GCardDeckMgr::Get()->Card_GetList()) {
    if (!InCategory(card, category)) continue;
    const bool inDeck = Holds(deck->Cards, card.ObjectID);
    if (inDeck && Holds(panel, card.ObjectID)) {
      if (list) list->RemoveCard(card.ObjectID);
    } else if (inDeck) {
      m_Script->AddCard(card.ObjectID, false);
    } else if (list && list->AddCard(card.ObjectID, true)) {
      m_RemovedCard.push_back(card.ObjectID);
    }
  }
  PlayRemoved();
  m_Script->UpdateAutoResult();
}
