/*
 * Fills a page with mission slots borrowed from the GUIMgr recycler and hands them back. Grid
 * slots stand in m_Slots in display order, while the preview under m_LastTrans is held apart in
 * m_LastSlot; both kinds are taken by Alloc and returned by Free. A rebuild runs Clear, then
 * UpdateOldSlot, then OpenNewSlot, because the last two only add to what is already there.
 */
#include "ui/quest/GUIMission_Page.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "masterdata/enumtables/DBC_Type_MissionDetail.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
constexpr const char* kSlotTemplate = "Mission_SlotFixed";
}  // namespace

void GUIMission_Page::ShowTitle(int32_t detail) {
  const DBC_Type_MissionDetail* row = DBC_Type_MissionDetail::GetById(detail);
  if (!row) {
    GLog::LogWarning("DBC_Type_MissionDetail table does not contain Id : {0}", detail);
    return;
  }
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(row->Name());
}

void GUIMission_Page::onClose() {
  GUIWndBase::onClose();
  Clear();
}

GUIMission_FixedSlot* GUIMission_Page::Alloc(engine::GameObject* parent, int32_t category) {
  engine::GameObject* go = GUIMgr::IsSafe() ? GUIMgr::Get()->AllocRecycleUI(kSlotTemplate, parent) : nullptr;
  GUIMission_FixedSlot* slot = go ? go->GetComponent<GUIMission_FixedSlot>() : nullptr;
  if (!slot) {
    // An object without the expected component still came from the recycler, so it goes back
    // before the failure is reported.
    if (go && GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(go);
    GLog::LogWarning("Alloc Failed .path : {0}", kSlotTemplate);
    return nullptr;
  }
  slot->Initialize(category, parent);
  return slot;
}

// The caller must drop its own reference afterwards, since the recycler may give the same object
// out again. Null is accepted, so Clear can pass references that no longer resolve.
void GUIMission_Page::Free(GUIMission_FixedSlot* slot) {
  if (!slot) return;
  slot->Clear();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(slot->gameObject());
}

void GUIMission_Page::Reposition() {
  if (engine::Grid* grid = m_Grid.Get()) {
    grid->gameObject()->SetActive(true);
    grid->Reposition();
  }
}

// Call Clear first: the rows are appended to m_Slots, and a new preview replaces m_LastSlot
// without freeing the one before it.
void GUIMission_Page::UpdateOldSlot(int32_t category, const std::vector<std::any>& rows, const std::any& lastRow,
                                    bool showLast) {
  engine::GameObject* grid = m_Grid ? m_Grid->gameObject() : nullptr;
  for (const std::any& row : rows) {
    GUIMission_FixedSlot* slot = Alloc(grid, category);
    if (!slot) {
      // It is all or nothing: one failed Alloc returns the slots made so far, and neither the
      // layout nor the preview is touched.
      for (const auto& made : m_Slots) Free(made.Get());
      m_Slots.clear();
      return;
    }
    slot->UpdateData({row});
    m_Slots.emplace_back(slot);
  }
  Reposition();
  if (showLast) {
    GUIMission_FixedSlot* last = Alloc(m_LastTrans.Get(), category);
    if (!last) return;
    m_LastSlot.Reset(last);
    last->UpdateData({lastRow, true});
  } else if (GUIMission_FixedSlot* last = m_LastSlot.Get()) {
    Free(last);
    m_LastSlot.Reset(nullptr);
  }
}

void GUIMission_Page::OpenNewSlot(int32_t category, const ObjectArray& data) {
  GUIMission_FixedSlot* slot = Alloc(m_Grid ? m_Grid->gameObject() : nullptr, category);
  if (!slot) return;
  slot->UpdateData(data);
  // This must come before the append, while back() is still the previous mission; afterwards it
  // would be the new slot.
  if (!m_Slots.empty())
    if (GUIMission_FixedSlot* before = m_Slots.back().Get(); before && !before->IsCompleted()) before->Complete();
  m_Slots.emplace_back(slot);
  Reposition();
}

// The index counts grid slots only. After three finished missions the current one is index 3, and
// the preview cannot be reached this way.
void GUIMission_Page::UpdateData(int32_t index, const std::any& record) {
  if (index < 0 || static_cast<size_t>(index) >= m_Slots.size()) {
    GLog::LogWarning("Out of Range. index : {0}, Slots : {1}", index, m_Slots.size());
    return;
  }
  if (GUIMission_FixedSlot* slot = m_Slots[static_cast<size_t>(index)].Get()) slot->UpdateData({record});
}

void GUIMission_Page::Clear() {
  for (const auto& slot : m_Slots) Free(slot.Get());
  m_Slots.clear();
  Free(m_LastSlot.Get());
  m_LastSlot.Reset(nullptr);
}

void GUIMission_Page::ChangeTabType(GNewMarkUI_Mission::eType kind) {
  if (GNewMarkUI_Mission* mark = m_Tab.Get()) mark->ChangeType(kind);
}
