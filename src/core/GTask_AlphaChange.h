#pragma once
// Sets the alpha of an object's widgets to `from` at once, tweens it to `to` over
// `duration` and waits that long (scaled time).

#include "core/GTask_TweenChange.h"
#include "engine/widgets/TweenAlpha.h"

class GTask_AlphaChange : public GTask_TweenChange<GTask_AlphaChange, engine::TweenAlpha, float> {
 public:
  using GTask_TweenChange::GTask_TweenChange;
};
