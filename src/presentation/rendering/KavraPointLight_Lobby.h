#pragma once
// The lobby's point light: switches the lobby characters' materials to lobby
// lighting and sets the lobby sub-light globals (position, colour, range),
// and each frame its intensity along a curve. The curve's time is never
// reset, so after `duration` its end value holds.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/AnimationCurve.h"

class KavraPointLight_Lobby : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::white();
  float range = 5;
  float intensity = 1;
  std::vector<engine::Ref<engine::GameObject>> characters;
  engine::AnimationCurve curveData;  // no keys: no curve
  float currentTime = 0;
  float duration = 0.2f;
  float curveIntensity = 1;
  BOOST_DESCRIBE_CLASS(KavraPointLight_Lobby, (),
                       (color, range, intensity, characters, curveData, duration, curveIntensity), (), ())

  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void Update() override;

 private:
  void Apply();
};
