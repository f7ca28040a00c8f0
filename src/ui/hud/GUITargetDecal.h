#pragma once
// The number on a target mark: blank (one space) each time the mark is
// enabled, the number written by SetNumber.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

class GUIKavraFont;

class GUITargetDecal : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> Label;
  BOOST_DESCRIBE_CLASS(GUITargetDecal, (), (Label), (), ())

  void OnEnable() override;
  void SetNumber(int32_t number);
};
