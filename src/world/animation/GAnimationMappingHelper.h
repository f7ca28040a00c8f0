#pragma once
// A marker component of animation templates: no fields, and its start and
// per-frame steps do nothing. It is read so that templates carrying it load.

#include "engine/Component.h"

class GAnimationMappingHelper : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
