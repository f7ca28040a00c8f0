#pragma once
// A tab control inside a window: its tab items (found when it is created,
// inactive ones included, in hierarchy order) and the selected one. Every
// show starts on the first tab. A selection change deselects the old tab and
// selects the new one, also when they are the same tab: each tells the window
// part above through ChangeSelectedTabItem one frame later, and the delegate
// at once.

#include <functional>
#include <vector>

#include "ui/framework/GUIWndBase.h"

class GUITabItem;

class GUITabCtrl : public GUIWndBase {
 public:
  using ItemChangeDelegate = std::function<void(GUITabItem* item, bool bState)>;

  std::vector<engine::Ref<GUITabItem>> m_listChildCtrl;
  engine::Ref<GUITabItem> m_SelectedItem;
  ItemChangeDelegate onItemChange;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;

  GUITabItem* SelectedItem() const { return m_SelectedItem.Get(); }
  void SetSelectedItem(GUITabItem* value);
  // -1 without a selection.
  int SelectedItemByIndex() const;
  // An index outside the tabs leaves the selection as it is.
  void SetSelectedItemByIndex(int index);
};
