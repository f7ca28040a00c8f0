#pragma once
// A radio group: the GUIRadioItems of its tree (inactive ones included, found
// once when it wakes); one of them is selected. Selecting reports false for
// the item left and true for the item taken, also when it is the same item.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUIRadioItem;

class GUIRadioCtrl : public engine::Behaviour {
 public:
  using ItemChangeDelegate = std::function<void(bool bState)>;

  std::vector<engine::Ref<GUIRadioItem>> m_listChildCtrl;
  engine::Ref<GUIRadioItem> m_SelectedItem;
  ItemChangeDelegate onItemChange;

  void Awake() override;
  void Start() override {}
  // Selects the first item, or none without items.
  virtual void Initialize();

  GUIRadioItem* SelectedItem() const { return m_SelectedItem.Get(); }
  void SetSelectedItem(GUIRadioItem* value);
  // -1 without a selection.
  int SelectedItemByIndex() const;
  // An index outside the list changes nothing.
  void SetSelectedItemByIndex(int index);
};
