#pragma once
// A drop-down: a click in the combo box opens its list, a click on an entry of
// the list closes it, and selecting something outside closes it too. It never
// takes the message, so the window part above still hears it.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

class GUIComboboxCtrl : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> m_objContent;
  BOOST_DESCRIBE_CLASS(GUIComboboxCtrl, (), (m_objContent), (), ())

  bool onClick(engine::GameObject* go) override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
};
