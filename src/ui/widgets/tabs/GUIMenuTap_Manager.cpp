/*
 * Binds a shared list to a row of tab slots. Initialize and slot clicks both lead to UpdateT,
 * which refreshes the shown items, marks the slot and then calls the handler.
 */
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"

#include <algorithm>

#include "engine/GameObject.h"

void GUIMenuTap_Manager::ShowUsedSlots() {
  for (int i = 0; i < SlotCount(); ++i)
    if (GUIMenuTap_Base* slot = Slot(i)) slot->gameObject()->SetActive(i < m_Amount);
}

void GUIMenuTap_Manager::Initialize(OnClick onclick, std::shared_ptr<ObjectArray> datas, int index) {
  m_BaseDatas = std::move(datas);
  m_OnClick = std::move(onclick);
  m_CurIndex = index;
  m_Amount = std::min(SlotCount(), ItemCount());
  ShowUsedSlots();
  // The callback goes through the virtual UpdateData, so a derived strip can translate the slot
  // index first.
  for (int i = 0; i < m_Amount; ++i)
    if (GUIMenuTap_Base* slot = Slot(i)) slot->Initialize([this](int idx) { UpdateData(idx); }, i, i == index);
  UpdateT(m_CurIndex);
}

void GUIMenuTap_Manager::UpdateT(int clickIdx) {
  PreUpdate();
  if (SlotCount() == 0) return;
  clickIdx %= SlotCount();
  for (int i = 0; i < m_Amount && i < SlotCount(); ++i) {
    const bool selected = i == clickIdx;
    if (selected) m_CurIndex = clickIdx;
    if (GUIMenuTap_Base* slot = Slot(i)) slot->UpdateData(selected, ShownData(i));
  }
  // The handler runs last, when the used slots already have their data and look.
  if (m_OnClick) m_OnClick(clickIdx);
}

void GUIMenuTap_Manager::PreUpdate() { m_ShowData = m_BaseDatas ? *m_BaseDatas : ObjectArray(); }

// Returns the highlight to the first slot without calling the handler.
void GUIMenuTap_Manager::Reset() {
  m_CurIndex = 0;
  PreUpdate();
  for (int i = 0; i < m_Amount && i < SlotCount(); ++i)
    if (GUIMenuTap_Base* slot = Slot(i)) slot->UpdateData(i == 0, ShownData(i));
}

std::any GUIMenuTap_Manager::GetData(int index) const {
  if (!m_BaseDatas || index < 0 || static_cast<size_t>(index) >= m_BaseDatas->size()) return {};
  return (*m_BaseDatas)[static_cast<size_t>(index)];
}

void GUIMenuTap_Manager::End() {
  m_ShowData.clear();
  if (m_BaseDatas) m_BaseDatas->clear();
  // Slot callbacks capture the strip by plain pointer; dropping them stops later clicks from
  // reaching it.
  for (auto& ref : m_UISlots)
    if (GUIMenuTap_Base* slot = ref.Get()) slot->End();
}
