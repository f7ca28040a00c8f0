/*
 * Gathers the tab items below the control at creation and keeps one of them selected. Showing the
 * control, clicks on items and selection by index all end in SetSelectedItem, which switches the
 * two tabs and sends out the change.
 */
#include "ui/framework/GUITabCtrl.h"

#include "core/ExtensionsClass.h"
#include "ui/framework/GUITabItem.h"

void GUITabCtrl::onCreate() {
  GUIWndBase::onCreate();
  m_listChildCtrl.clear();
  for (GUITabItem* item : gameObject()->GetComponentsInChildren<GUITabItem>(true)) m_listChildCtrl.emplace_back(item);
}

void GUITabCtrl::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  SetSelectedItem(m_listChildCtrl.empty() ? nullptr : m_listChildCtrl.front().Get());
}

void GUITabCtrl::SetSelectedItem(GUITabItem* value) {
  // The old tab's callback runs while SelectedItem() still returns the old tab, the new tab's
  // after the switch.
  if (GUITabItem* old = m_SelectedItem.Get()) {
    old->State(false);
    ExtensionsClass::SendNotifyMsg(old, eNOTIFY_MSG::ChangeSelectedTabItem, {false});
    if (onItemChange) onItemChange(old, false);
  }
  m_SelectedItem.Reset(value);
  if (value) {
    value->State(true);
    ExtensionsClass::SendNotifyMsg(value, eNOTIFY_MSG::ChangeSelectedTabItem, {true});
    if (onItemChange) onItemChange(value, true);
  }
}

int GUITabCtrl::SelectedItemByIndex() const {
  const GUITabItem* sel = m_SelectedItem.Get();
  if (!sel) return -1;
  for (size_t i = 0; i < m_listChildCtrl.size(); ++i)
    if (m_listChildCtrl[i].Get() == sel) return static_cast<int>(i);
  return -1;
}

void GUITabCtrl::SetSelectedItemByIndex(int index) {
  // With three tabs, 0 to 2 select and -1 or 3 change nothing.
  if (index < 0 || static_cast<size_t>(index) >= m_listChildCtrl.size()) return;
  SetSelectedItem(m_listChildCtrl[static_cast<size_t>(index)].Get());
}
