#pragma once
// The title and summary of a raid phase; the raid HUD is told the phase first.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIRaid_PhaseTitle : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_PhaseTitle;
  engine::Ref<GUIKavraFont> m_Context;
  BOOST_DESCRIBE_CLASS(GUIRaid_PhaseTitle, (), (m_PhaseTitle, m_Context), (), ())

  // The raid row's title and summary of the phase (1 to 3); other phases
  // show empty texts, and a raid without a row changes nothing.
  void SetPhase(int32_t raidId, int32_t phase);
};
