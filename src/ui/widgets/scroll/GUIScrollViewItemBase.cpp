/*
 * Measures a row item as it wakes and, at its start, ties its touch boxes to the nearest scroll
 * view among its parents.
 */
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

#include "engine/GameObject.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"

void GUIScrollViewItemBase::CalcBounds() {
  m_ItemBounds = engine::Widget::CalculateRelativeBounds(transform(), transform(), true);
}

void GUIScrollViewItemBase::Awake() {
  CalcBounds();
  m_listItem.clear();
}

void GUIScrollViewItemBase::Start() {
  engine::ScrollView* scroll = nullptr;
  for (engine::Transform* t = transform()->parent(); t && !scroll; t = t->parent())
    scroll = t->gameObject()->GetComponent<engine::ScrollView>();
  if (!scroll) return;
  for (engine::WidgetCollider* box : gameObject()->GetComponentsInChildren<engine::WidgetCollider>(true)) {
    auto* drag = box->gameObject()->GetComponent<engine::DragScrollView>();
    if (!drag) drag = box->gameObject()->AddComponent<engine::DragScrollView>();
    // A drag component that already names a scroll view keeps it; one that names none, including
    // one just added, gets the view found above.
    if (!drag->scrollView.Get()) drag->scrollView.Reset(scroll);
  }
}
