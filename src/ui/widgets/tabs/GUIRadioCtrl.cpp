/*
 * Collects the radio items of a tree and keeps one selected; first-item, index and click selection
 * all pass through SetSelectedItem.
 */
#include "ui/widgets/tabs/GUIRadioCtrl.h"

#include "ui/widgets/tabs/GUIRadioItem.h"

void GUIRadioCtrl::Awake() {
  m_listChildCtrl.clear();
  for (GUIRadioItem* item : gameObject()->GetComponentsInChildren<GUIRadioItem>(true)) m_listChildCtrl.emplace_back(item);
}

void GUIRadioCtrl::Initialize() {
  SetSelectedItem(m_listChildCtrl.empty() ? nullptr : m_listChildCtrl.front().Get());
}

void GUIRadioCtrl::SetSelectedItem(GUIRadioItem* value) {
  // The old item is switched off before the new one goes on, so selecting the same item again
  // leaves it on. Null only clears the selection.
  if (GUIRadioItem* old = m_SelectedItem.Get()) {
    old->State(false);
    if (onItemChange) onItemChange(false);
  }
  m_SelectedItem.Reset(value);
  if (value) {
    value->State(true);
    if (onItemChange) onItemChange(true);
  }
}

// A selected item that is not in the collected list also gives -1.
int GUIRadioCtrl::SelectedItemByIndex() const {
  const GUIRadioItem* sel = m_SelectedItem.Get();
  if (!sel) return -1;
  for (size_t i = 0; i < m_listChildCtrl.size(); ++i)
    if (m_listChildCtrl[i].Get() == sel) return static_cast<int>(i);
  return -1;
}

void GUIRadioCtrl::SetSelectedItemByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_listChildCtrl.size()) return;
  SetSelectedItem(m_listChildCtrl[static_cast<size_t>(index)].Get());
}
