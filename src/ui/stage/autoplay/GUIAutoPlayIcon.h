#pragma once
// The open field's auto-play button face: its label reads the action the
// button offers, and its icon is lit (and, when set to, turns 10 degrees a
// second) while a run is on.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIAutoPlayIcon : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 10.0f;
  static constexpr const char* kIdleText = "연속전투";
  static constexpr const char* kRunningText = "연속전투취소";

  bool IconRotate = false;
  engine::Ref<engine::Sprite> EnableIcon;
  engine::Ref<GUIKavraFont> Label;
  BOOST_DESCRIBE_CLASS(GUIAutoPlayIcon, (), (IconRotate, EnableIcon, Label), (), ())

  void Update() override;
};
