#pragma once
// The base of every list row item. SetValue receives the row's data from the
// window that fills the list. When the item is made it measures its widgets
// (inactive ones included) into m_ItemBounds; before its first frame every
// touchable box under it drags the scroll view above it. The template pool's
// messages "OnAlloc" and "OnFree" reach OnAlloc and OnFree.

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/Math.h"

class GUIScrollViewItemBase : public engine::Behaviour {
 public:
  // The box around the item's widgets in its own space.
  engine::Bounds m_ItemBounds;
  // Free for subclasses; emptied when the item is made.
  ObjectArray m_listItem;

  virtual void SetValue(const ObjectArray& Param) = 0;
  virtual void OnAlloc() {}
  virtual void OnFree() {}

  const engine::Bounds& bounds() const { return m_ItemBounds; }
  float ItemWidth() const { return m_ItemBounds.size().x; }
  float ItemHeight() const { return m_ItemBounds.size().y; }
  // Measures the item's widgets again (the creation step).
  void CalcBounds();

  void Awake() override;
  void Start() override;
};

// Row items without data of their own.
class GUIScrollViewItem_ItemSlot : public GUIScrollViewItemBase {
 public:
  void SetValue(const ObjectArray&) override {}
};

class GUIScrollViewItem_MsnSlot : public GUIScrollViewItemBase {
 public:
  void SetValue(const ObjectArray&) override {}
};

// A placeholder row item.
class GUIScrollViewItemEmpty : public GUIScrollViewItemBase {
 public:
  void SetValue(const ObjectArray&) override {}
};
