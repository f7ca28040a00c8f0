#pragma once
// The title and summary of a raid phase; the raid HUD is told the phase first.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIRaid_PhaseTitle : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_PhaseTitle;
  engine::Ref<GUIKavraFont> m_Context;
  BOOST_DESCRIBE_CLASS(GUIRaid_PhaseTitle, (), (m_PhaseTitle, m_Context), (), ())

  // [raid id, phase 1 to 3]; other phases show empty texts.
  void onShow(const ObjectArray& Param) override;
};
