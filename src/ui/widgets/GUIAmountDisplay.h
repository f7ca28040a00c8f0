#pragma once
// A current and a required count; the current count takes its not-enough look
// when it falls short.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIAmountDisplay : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_LabelCountCur;
  engine::Ref<GUIKavraFont> m_LabelCountMax;
  engine::Ref<GUIKavraFont> m_LabelCountNotEnough;
  BOOST_DESCRIBE_CLASS(GUIAmountDisplay, (), (m_LabelCountCur, m_LabelCountMax, m_LabelCountNotEnough), (), ())

  void SetCount(int cur, int max, bool show);
};
