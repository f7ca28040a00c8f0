#pragma once
// The touch control of a simple icon slot (a table-row icon of the item
// windows): presses go on to the slot control's press handling only while
// m_CanClicked is set; the slot that owns the control sets it when it lays
// itself out.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/GUICtrl_Base.h"

class GUIISimpleSlot;

class GUIIconSimpleCtrl : public GUICtrl_Base {
 public:
  bool m_CanClicked = true;
  BOOST_DESCRIBE_CLASS(GUIIconSimpleCtrl, (), (m_CanClicked), (), ())
  engine::Ref<GUIISimpleSlot> Owner;  // the slot it belongs to

  void OnPress(bool isDown) override {
    if (m_CanClicked) GUICtrl_Base::OnPress(isDown);
  }
};
