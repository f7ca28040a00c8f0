#pragma once
// A list part of the guild windows with its scroll view and three hooks a
// subclass fills. No guild part derives from it today.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIScrollView;

class GUIGuildScrollViewBase : public GUIWndBase {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIGuildScrollViewBase, (), (m_ScrollView), (), ())

  virtual void InitializeScrollView() {}
  virtual void ResetUI() {}
  virtual void ChangeScroll(engine::GameObject* /*obj*/, int /*wrapIndex*/, int /*realIndex*/) {}
};
