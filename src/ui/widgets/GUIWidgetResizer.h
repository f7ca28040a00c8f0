#pragma once
// Sizes the widget of its object to the widgets beneath it plus a margin on
// every side, centred on them.

#include "engine/Component.h"
#include "engine/widgets/Widget.h"

class GUIWidgetResizer : public engine::Behaviour {
 public:
  engine::Ref<engine::Widget> m_Widget;

  void Awake() override { m_Widget.Reset(GetComponent<engine::Widget>()); }

  int MinWidth() const { return m_Widget ? m_Widget->minWidth() : 0; }
  int MinHeight() const { return m_Widget ? m_Widget->minHeight() : 0; }
  int Width() const { return m_Widget ? m_Widget->width() : 0; }
  int Height() const { return m_Widget ? m_Widget->height() : 0; }

  void Resize(int Margin);
};
