/*
 * Forwards presses and drags to the bound scroll view, dropping them when it is missing or not
 * active and enabled.
 */
#include "engine/widgets/DragScrollView.h"

#include "engine/GameObject.h"

namespace engine {

void DragScrollView::Start() {
  if (!scrollView) scrollView.Reset(GetComponentInParent<ScrollView>());
}

void DragScrollView::OnPress(bool pressed) {
  // Searches again if no view is bound yet.
  if (!scrollView) Start();
  if (ScrollView* sv = scrollView.Get(); sv && sv->isActiveAndEnabled()) sv->Press(pressed);
}

void DragScrollView::OnDrag(Vector2 delta) {
  if (ScrollView* sv = scrollView.Get(); sv && sv->isActiveAndEnabled()) sv->Drag(delta);
}

}  // namespace engine
