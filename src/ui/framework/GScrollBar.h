#pragma once
// A keyboard shortcut for a scroll list: the space key jumps the list to its end.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/ScrollView.h"

class GScrollBar : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollView> m_ScrollView;

  void Start() override;
  void Update() override;
  BOOST_DESCRIBE_CLASS(GScrollBar, (), (m_ScrollView), (), ())
};
