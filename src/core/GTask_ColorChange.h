#pragma once
// Sets the colour of an object's widgets to `from` at once, tweens it to `to` over
// `duration` and waits that long (scaled time).

#include "core/GTask_TweenChange.h"
#include "engine/Math.h"
#include "engine/widgets/TweenColor.h"

class GTask_ColorChange : public GTask_TweenChange<GTask_ColorChange, engine::TweenColor, engine::Color> {
 public:
  using GTask_TweenChange::GTask_TweenChange;
};
