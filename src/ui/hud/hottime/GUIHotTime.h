#pragma once
// The hot-time window's part: today's two phases (by weekday, Monday 1 to
// Sunday 7) with their hours and whether each runs now, computed at every
// show. A phase without a row keeps what it showed.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class DBC_System_HotTime;
class GUIHotTime_Phase;
class GUIKavraFont;

class GUIHotTime : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  std::vector<engine::Ref<GUIHotTime_Phase>> m_Phases;
  BOOST_DESCRIBE_CLASS(GUIHotTime, (), (m_Title, m_Phases), (), ())

  void onShow(const ObjectArray& Param) override;
  void SetPhase(const DBC_System_HotTime* data, int idx);
  // Layout buttons: the buff-pool window, and closing this one.
  void On_ClickInfo();
  void On_Back();
};
