/*
 * SetValue turns NaN into 0, which std::clamp would let through, and rounds the foreground's width
 * to whole units.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
  m_value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (Widget* w = foreground.Get()) w->SetWidth(static_cast<int>(std::lround(m_value * static_cast<float>(fullSize))));
}

}  // namespace engine
