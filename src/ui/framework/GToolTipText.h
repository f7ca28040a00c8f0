#pragma once
// A widget that shows a fixed tooltip text: when the toolkit says a tooltip is
// due on it, it asks the window manager for the text-only tooltip beside itself.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Widget.h"

class GToolTipText : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  engine::Pivot m_Pivot = engine::Pivot::TopLeft;
  std::string m_strContent;

  void OnTooltip(bool bShow) override;
  BOOST_DESCRIBE_CLASS(GToolTipText, (), (m_Pivot, m_strContent), (), ())
};

// A marker of the console object, without data or behaviour.
class GDebugConsole : public engine::Behaviour {};
