/*
 * Card ids are turned into card faces in a fixed set of pooled slots. CreateInstance has to run
 * first, since refreshes only fill the faces held in m_Slots, and Clear gives them back. The
 * one-page form reads the card manager's selection through a pointer, while the paged form has a
 * sorter fill m_Datas and a page changer cut the current page from it; both end in FillSlots. The
 * table form looks up its own ids row by row instead.
 */
#include "ui/cards/GUICard_Supplier.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIPageChanger.h"

// All or nothing: if one face cannot be had, those made so far are cleared and returned to the
// pool, and the supplier is left with no slots. Without a grid the faces hang under the supplier's
// own object.
void GUICard_Supplier::CreateInstance(GUICard_SlotCtrl::eType type, int32_t amount, GUIWndBase* owner, Action click,
                                      Action longTap, engine::ScrollView* scroll, engine::Vector3 scale,
                                      bool isAutoHide) {
  m_Slots.clear();
  GUIMgr* ui = GUIMgr::Get();
  engine::Grid* grid = m_Grid.Get();
  engine::GameObject* parent = grid ? grid->gameObject() : gameObject();
  for (int32_t i = 0; i < amount; ++i) {
    engine::GameObject* go = ui ? ui->AllocRecycleUI("Card_CardEdit", parent) : nullptr;
    GUICardDeck_CommonCard* card = go ? go->GetComponent<GUICardDeck_CommonCard>() : nullptr;
    if (!card) {
      // An object that came without a card component goes back here, because it is not in m_Slots
      // and the loop below would miss it.
      if (go && ui) ui->FreeRecycleUI(go);
      for (const auto& slot : m_Slots)
        if (GUICardDeck_CommonCard* made = slot.Get()) {
          made->Clear();
          if (ui) ui->FreeRecycleUI(made->gameObject());
        }
      m_Slots.clear();
      GLog::LogWarning("Alloc Failed .path : Card_CardEdit");
      return;
    }
    card->Initialize(type, owner, scroll, click, longTap, scale, isAutoHide);
    m_Slots.emplace_back(card);
  }
  if (amount > GRID_REPOS_AMOUNT && grid) {
    grid->SetEnabled(true);
    grid->Reposition();
  }
}

void GUICard_Supplier::Clear() {
  m_Datas.clear();
  GUIMgr* ui = GUIMgr::Get();
  for (const auto& slot : m_Slots)
    if (GUICardDeck_CommonCard* card = slot.Get()) {
      card->Clear();
      if (ui) ui->FreeRecycleUI(card->gameObject());
    }
  m_Slots.clear();
}

void GUICard_Supplier::AddCard(uint32_t id, bool insertFirst) {
  if (insertFirst) {
    m_EditState = eUIState::Insert;
    m_Datas.insert(m_Datas.begin(), id);
  } else {
    m_Datas.push_back(id);
  }
}

// Removes the first match only, and the state becomes Remove even when the id is not in the list.
void GUICard_Supplier::RemoveCard(uint32_t id) {
  m_EditState = eUIState::Remove;
  if (auto at = std::find(m_Datas.begin(), m_Datas.end(), id); at != m_Datas.end()) m_Datas.erase(at);
}

// With 8 slots and 5 ids, slots 0 to 4 show cards and 5 to 7 hide; with 10 ids the last two are
// not shown. A slot whose face is gone is skipped but still uses up its id.
void GUICard_Supplier::FillSlots(const std::vector<uint32_t>& list) {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    GUICardDeck_CommonCard* card = m_Slots[i].Get();
    if (!card) continue;
    if (i < list.size())
      card->SetUIFromID(list[i], true, true);
    else
      card->SetUIFromID(0, false, true);
  }
}

void GUICard_SupplierbyOnePage::Show(const ObjectArray& /*param*/) {
  m_SelectedDatas = &GCardDeckMgr::Get()->Card_GetSelectedCards();
  UpdateData();
}

void GUICard_SupplierbyOnePage::UpdateData() {
  GCardDeckMgr::Get()->UI_SearchUsedCards();
  if (!m_SelectedDatas) return;
  FillSlots(*m_SelectedDatas);
}

void GUICard_SupplierbyOnePage::Clear() {
  GUICard_Supplier::Clear();
  m_SelectedDatas = nullptr;
}

void GUICard_SupplierbyPage::Show(const ObjectArray& /*param*/) {
  GCardDeckMgr::Get()->UI_SearchUsedCards();
  GUISlotCardSorter* sorter = m_Sorter.Get();
  if (!sorter) {
    GLog::LogWarning("GUICard_SupplierbyPage has no sorter");
    return;
  }
  sorter->Initialize(&m_Datas, [this] { UpdateData(); }, GUISlotCardSorter::eType::Card_Common, nullptr,
                     GUISlotCardSorter::eCategory::Category_Common);
  // The pages are counted over the sorted list, so it is sorted first.
  sorter->UpdateData(sorter->m_MainBtn.Get() ? sorter->m_MainBtn->Data : nullptr, false);
  PageCalcualte();
  UpdateData();
}

void GUICard_SupplierbyPage::ResetData(const ObjectArray& param) {
  GUICard_Supplier::ResetData(param);
  Show(param);
}

void GUICard_SupplierbyPage::PageCalcualte() {
  GUIPageChanger* pages = m_PageChanger.Get();
  if (!pages) return;
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  int32_t page = 0;
  // A card carried over is selected again and the mark is cleared, so the jump to its page happens
  // once. An id no longer in the list counts as position 0. With 8 cards a page, position 17 gives
  // page 2.
  if (mgr->Card_GetLastAlive()) {
    const uint32_t last = mgr->Card_GetLastSelected();
    mgr->Card_AddSelected(last);
    mgr->Card_SetLastAlive(false);
    const auto at = std::find(m_Datas.begin(), m_Datas.end(), last);
    const int32_t position = at == m_Datas.end() ? 0 : static_cast<int32_t>(at - m_Datas.begin());
    if (pages->ViewCount() > 0) page = position / pages->ViewCount();
  }
  const int32_t count = static_cast<int32_t>(m_Datas.size());
  // Taking one off the count keeps a full last page from adding an empty one: at 8 a page, 16
  // cards end on page 1 and 17 cards on page 2.
  const int32_t lastPage = pages->ViewCount() > 0 && count > 0 ? (count - 1) / pages->ViewCount() : 0;
  pages->SetBaseData(count, std::clamp(page, 0, lastPage), -1, {});
}

void GUICard_SupplierbyPage::UpdateData() {
  GUIPageChanger* pages = m_PageChanger.Get();
  if (!pages) return;
  const std::vector<uint32_t> page = pages->PageUpdate(m_Datas);
  GCardDeckMgr::Get()->StateUpdate(page);
  FillSlots(page);
}

void GUICard_SupplierbyPage::MoveRight() {
  if (GUIPageChanger* pages = m_PageChanger.Get()) pages->MoveRight();
  UpdateData();
}

void GUICard_SupplierbyPage::MoveLeft() {
  if (GUIPageChanger* pages = m_PageChanger.Get()) pages->MoveLeft();
  UpdateData();
}

void GUICard_SupplierbyTableShow::UpdateData() {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    GUICardDeck_CommonCard* card = m_Slots[i].Get();
    if (!card) continue;
    // An index past the end of the table list and an id without a row both give null, and the slot
    // then hides.
    const DBC_Card* row = i < m_TableDatas.size() ? DBC_Card::GetById(m_TableDatas[i]) : nullptr;
    if (row) {
      card->SetUIFromDBC(row, false);
      card->gameObject()->SetActive(true);
    } else {
      card->SetUIFromID(0, false, true);
    }
  }
}

void GUICard_SupplierbyTableShow::Clear() {
  GUICard_Supplier::Clear();
  m_TableDatas.clear();
}
