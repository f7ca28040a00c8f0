#pragma once
// The part of the plain fade window: it carries the alpha tween set in its
// template.

#include <boost/describe/class.hpp>

#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/GUIWndBase.h"

class GUIFadeOut : public GUIWndBase {
 public:
  engine::Ref<engine::TweenAlpha> Alpha;
  BOOST_DESCRIBE_CLASS(GUIFadeOut, (), (Alpha), (), ())

  void onCreate() override;
};
