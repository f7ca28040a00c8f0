#pragma once
// The places of the reward cards by their number: list n holds the n places
// used when there are n cards (one to six).

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GResultPosPreset : public engine::Behaviour {
 public:
  static constexpr int kPresets = 6;

  std::vector<engine::Ref<engine::GameObject>> Preset1, Preset2, Preset3, Preset4, Preset5, Preset6;
  BOOST_DESCRIBE_CLASS(GResultPosPreset, (), (Preset1, Preset2, Preset3, Preset4, Preset5, Preset6), (), ())

  // Place `index` of list `preset`; null for a preset outside 1..6 or a
  // missing place.
  engine::Transform* GetTrans(int preset, int index) const;
};
