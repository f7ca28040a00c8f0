/*
 * Measures the widgets under the object, then moves and sizes its own widget around them.
 */
#include "ui/widgets/GUIWidgetResizer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void GUIWidgetResizer::Resize(int Margin) {
  engine::Widget* w = m_Widget.Get();
  if (!w) return;
  // Shrunk first so that its old size does not count in the bounds measured next.
  w->SetDimensions(0, 0);
  const engine::Bounds b = engine::Widget::CalculateRelativeBounds(transform());
  w->transform()->SetLocalPosition(b.center);
  // For example, a minimum of 2, a margin of 10 and bounds 100.7 wide give 2 + 20 + 100 = 122.
  w->SetDimensions(w->minWidth() + 2 * Margin + static_cast<int>(b.size().x),
                   w->minHeight() + 2 * Margin + static_cast<int>(b.size().y));
}
