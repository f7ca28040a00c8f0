#pragma once
// The body of the mission popup: the stage's mission, success and failure
// texts of the field it is shown with.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;

class GUIHUD_BattleMissionPopUp : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_SuccessCondition;
  engine::Ref<GUIKavraFont> m_FailedCondition;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleMissionPopUp, (), (m_Title, m_SuccessCondition, m_FailedCondition), (), ())

  // The texts of the field's row (a warning and no change without the row).
  void SetField(int32_t fieldId);
};
