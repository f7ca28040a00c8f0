#pragma once
// The option menu's part: its six buttons in the layout's order, which fixes
// what each does (GUITopBarOptionWindow). Initialised at creation.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUITopBar_Option : public GUIWndBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Objs;
  BOOST_DESCRIBE_CLASS(GUITopBar_Option, (), (m_Objs), (), ())

  void onCreate() override {
    GUIWndBase::onCreate();
    m_bInit = true;
  }
  const std::vector<engine::Ref<engine::GameObject>>& GetBtns() const { return m_Objs; }
};
