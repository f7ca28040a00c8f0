#pragma once
// The raid HUD's clock: the arrival notice text with the time left and a
// gauge of the time left against the clock's full length.

#include <boost/describe/class.hpp>

#include "ui/hud/GUIClock.h"

class GUIGageBase;

class GUIRaid_Timer : public GUIClock {
 public:
  engine::Ref<GUIGageBase> m_Gage;
  BOOST_DESCRIBE_CLASS(GUIRaid_Timer, (), (m_Gage), (), ())

  void UpdateData(int32_t millisec) override;
};
