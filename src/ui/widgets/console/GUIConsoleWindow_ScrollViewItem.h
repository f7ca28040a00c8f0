/*
 * A console row whose first value becomes the label's text and whose other values go to
 * m_listItem; an empty value list changes neither.
 */
#pragma once
// A text row of the console.

#include <boost/describe/class.hpp>

#include "engine/widgets/Label.h"
#include "ui/widgets/console/GUIConsoleRow.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIConsoleWindow_ScrollViewItem : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::Label> text;
  BOOST_DESCRIBE_CLASS(GUIConsoleWindow_ScrollViewItem, (), (text), (), ())

  void SetValue(const ObjectArray& Param) override { GUIConsoleRow::Fill(text.Get(), m_listItem, Param); }
};
